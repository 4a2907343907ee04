/*
 * Plays one clip at a time on the rig's animator, with a queue for what follows. SetAnimation,
 * PlayThrough and the queue all go through Play, which resets the loop flag, the expected end and
 * the waiter. OnClipComplete moves that end on with each loop, and LateTick compares it with the
 * animator's elapsed time to start the next entry.
 */
#include "engine/motion/skeleton.h"

#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/scene/describe.h"
#include "engine/scene/node_build.h"

namespace tavi {
namespace {

const bool kRegistered = RegisterShorthand(
    "skeleton", [](NodeBuild& build, const Data& value) { build.node.Add<Skeleton>()->Build(build, value); });

}  // namespace

TAVI_COMPONENT(Skeleton, Rig) {
  TAVI_FIELDS(mixSeconds, onComplete);
  type.Property<&Self::TimeScale, &Self::SetTimeScale>("timeScale");
}

void Skeleton::Created() {
  animator->onComplete.Add(this, &Skeleton::OnClipComplete);
  if (animation.empty() || animator->CurrentClip()) return;
  if (const RigData::Clip* clip = Require(animation)) Play({clip, clip->loop});
}

const RigData::Clip* Skeleton::Require(std::string_view name) const {
  const RigData::Clip* clip = FindAnimation(name);
  if (!clip) Log::Warning(Label() + " has no animation \"" + std::string(name) + "\"");
  return clip;
}

std::string Skeleton::CurrentAnimation() const { return animator->CurrentClip() ? animator->CurrentClip()->name : ""; }

void Skeleton::SetAnimation(std::string_view name, bool loop) {
  const RigData::Clip* clip = Require(name);
  if (!clip) return;
  queue_.clear();
  Play({clip, loop});
}

void Skeleton::AddAnimation(std::string_view name, bool loop, float delay) {
  // With nothing played yet there is no end to count from, so it starts at once and the delay is
  // not used.
  if (!animator->CurrentClip()) return SetAnimation(name, loop);
  const RigData::Clip* clip = Require(name);
  if (!clip) return;
  // A clip that ended at 1 second, with 3 elapsed and a delay of 0.5, is followed at 3.5 and not
  // at once.
  if (queue_.empty()) endsAt_ = std::max(endsAt_, animator->Elapsed());
  queue_.push_back({clip, loop, delay});
}

Completion Skeleton::PlayThrough(std::string_view name) {
  Completion end;
  SetAnimation(name, false);
  // Has to come after SetAnimation, because Play clears the waiter.
  if (FindAnimation(name)) playedThrough_ = end.Trigger();
  return end;
}

void Skeleton::Play(const Entry& entry) {
  playedThrough_ = {};
  looping_ = entry.loop;
  endsAt_ = entry.clip->length;
  // Blends only out of a clip on a live, running animator; otherwise the new one starts without a
  // mix.
  const bool seen = animator->CurrentClip() && animator->IsLive() && animator->speed > 0;
  animator->Play(*entry.clip, entry.loop, seen ? mixSeconds : 0);
}

void Skeleton::OnClipComplete() {
  // A looping clip of 2 seconds ends at 2, then 4. Once something is queued the end stays put, so
  // the entry can fall due.
  if (looping_ && queue_.empty()) endsAt_ += animator->CurrentClip()->length;
  std::exchange(playedThrough_, {})();
  onComplete.Raise(CurrentAnimation());
}

void Skeleton::LateTick() {
  if (!queue_.empty() && animator->Elapsed() >= endsAt_ + queue_.front().delay - Time::kSlack) {
    const Entry next = queue_.front();
    queue_.pop_front();
    Play(next);
  }
  Rig::LateTick();
}

float Skeleton::TimeScale() const { return animator->speed; }

void Skeleton::SetTimeScale(float scale) { animator->speed = scale; }

void Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
  const Ref<RigSlot> slot = GetSlot(slotName);
  if (!slot) return;
  const int index = slot->FindDisplay(attachmentName);
  if (index < 0 && !attachmentName.empty()) {
    return Log::Warning(slot->Label() + " has no attachment \"" + std::string(attachmentName) + "\"");
  }
  slot->SetDisplayIndex(index);
}

}  // namespace tavi
