/*
 * Holds the timelines that the engine advances, and the Tween and Sequence handles that set them
 * up. Play adds each new timeline to the list, and AdvanceTweens winds it from its starting step
 * until it settles. Inserting a tween in a sequence marks it as a step: the list then drops it,
 * and the sequence keeps and winds it. Handles share the timeline, and most calls on an empty one
 * do nothing.
 */
#include "engine/motion/tween.h"

#include <algorithm>

#include "engine/core/world_local.h"
#include "engine/motion/timeline.h"

namespace tavi {
namespace {

using detail::SequenceTimeline;
using detail::Timeline;
using State = Timeline::State;

/// In the order they were made, so that of two on one property the later wins.
WorldLocal<std::vector<std::shared_ptr<Timeline>>> timelines;

bool RunsByItself(const Timeline& timeline) { return timeline.state == State::Playing && !timeline.inSequence; }

void Wind(Timeline& timeline, double seconds) {
  // Checked before winding, as the setters may write to the target. A fault thrown on the way
  // kills this timeline alone and does not stop the others.
  if (timeline.LostTarget()) return timeline.End(State::Killed);
  try {
    timeline.WindTo(seconds);
  } catch (const std::exception& fault) {
    ReportFault(timeline.target.Get(), fault);
    timeline.End(State::Killed);
  }
}

std::vector<Tween> TweensOf(Owner target) {
  std::vector<Tween> found;
  if (!target) return found;
  const Ref<Node> node = target.As<Component>();
  for (const auto& timeline : *timelines) {
    // A target that yields a node here also matches the tweens made on that node. Steps are left
    // out, since their sequence runs them.
    const bool matches = timeline->target == target || (node && timeline->target == Owner(node));
    if (matches && RunsByItself(*timeline)) found.emplace_back(timeline);
  }
  return found;
}

// The cast is unchecked, so it must be given a sequence's timeline.
SequenceTimeline& Steps(const std::shared_ptr<Timeline>& timeline) { return static_cast<SequenceTimeline&>(*timeline); }

}  // namespace

Tween detail::Play(std::shared_ptr<Timeline> timeline) {
  timelines->push_back(timeline);
  return Tween(std::move(timeline));
}

Wait::Status TweenWait::Poll() {
  // An empty handle has nothing to wait for.
  if (!timeline_) return Status::Ready;
  return timeline_->state == State::Killed ? whenKilled_ : ReadyIf(timeline_->state == State::Completed);
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
  if (timeline_) {
    timeline_->ease = ease;
    timeline_->overshoot = overshoot;
  }
  return *this;
}

Tween Tween::SetEase(Curve curve) const {
  // While there is a curve it is used in place of the ease, also of one set later.
  if (timeline_) timeline_->curve = std::move(curve);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (timeline_) timeline_->delay = std::max(seconds, 0.f);
  return *this;
}

Tween Tween::SetLoops(int legs, Loop loop) const {
  if (timeline_) {
    // Any negative number loops for ever, and 0 counts as 1.
    timeline_->legs = legs < 0 ? kForever : std::max(legs, 1);
    timeline_->loop = loop;
  }
  return *this;
}

Tween Tween::Relative() const {
  if (timeline_) timeline_->relative = true;
  return *this;
}

Tween Tween::From() const {
  // Jumps to the goal at once, so Relative has to be called before it.
  if (timeline_) timeline_->Reverse();
  return *this;
}

Tween Tween::OnUpdate(Callback<> callback) const {
  if (timeline_) timeline_->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
  if (timeline_) timeline_->endings.push_back({std::move(callback), false});
  return *this;
}

Tween Tween::OnSettled(Callback<> callback) const {
  // On an empty or settled tween the callback runs at once, so that it is called in either case.
  if (timeline_ && timeline_->state == State::Playing) {
    timeline_->endings.push_back({std::move(callback), true});
  } else {
    callback();
  }
  return *this;
}

bool Tween::IsPlaying() const { return timeline_ && timeline_->state == State::Playing && !timeline_->LostTarget(); }

// Both hold the timeline themselves, as a callback may overwrite this very handle.
void Tween::Kill() const {
  if (const auto timeline = timeline_) timeline->End(State::Killed);
}

void Tween::Complete() const {
  if (const auto timeline = timeline_) {
    // An endless tween has no last moment to wind to, so it is killed and its OnComplete callbacks
    // do not run.
    timeline->legs == kForever ? timeline->End(State::Killed) : Wind(*timeline, timeline->TotalSeconds());
  }
}

Sequence::Sequence(Owner target) : Tween(detail::Play(std::make_shared<SequenceTimeline>(target))) {}

Sequence Sequence::Then(const Tween& tween) const {
  // Begins where the longest step so far ends: after steps of 1 and 3 seconds that both start at
  // 0, it starts at 3.
  if (tween.timeline_) Steps(timeline_).Insert(timeline_->legSeconds, tween.timeline_);
  return *this;
}

Sequence Sequence::With(const Tween& tween) const {
  // Shares the start of the step inserted last, which need not be the latest one in time.
  if (tween.timeline_) Steps(timeline_).Insert(Steps(timeline_).LastStart(), tween.timeline_);
  return *this;
}

Sequence Sequence::At(float seconds, const Tween& tween) const {
  if (tween.timeline_) Steps(timeline_).Insert(seconds, tween.timeline_);
  return *this;
}

// An empty sequence is all delay, so its total length is the pause.
Sequence Sequence::Pause(float seconds) const { return Then(Sequence().SetDelay(seconds)); }

// An empty sequence of no length completes as soon as it is reached, and again on each loop that
// passes it.
Sequence Sequence::Call(Callback<> callback) const { return Then(Sequence().OnComplete(std::move(callback))); }

void KillTweens(Owner target) {
  for (const Tween& tween : TweensOf(target)) tween.Kill();
}

void CompleteTweens(Owner target) {
  for (const Tween& tween : TweensOf(target)) tween.Complete();
}

bool IsTweening(Owner target) { return !TweensOf(target).empty(); }

void AdvanceTweens() {
  const double now = Time::GameSteps();
  // By index: completions add tweens, which wait for the next step.
  for (std::size_t i = 0; i < timelines->size(); ++i) {
    // Refers to the timeline itself, not to its place in the list, so it holds when a callback
    // makes the list grow.
    Timeline& timeline = *(*timelines)[i];
    if (!RunsByItself(timeline)) continue;
    if (now > timeline.startStep && Time::Scale() > 0) {
      // Counted from the starting step each time, so rounding does not add up over a long tween.
      Wind(timeline, (now - timeline.startStep) / Time::kStepsPerSecond);
    } else if (timeline.LostTarget()) {
      timeline.End(State::Killed);
    }
  }
  // Removal waits until the loop is over, so that the indices stay right during it.
  std::erase_if(*timelines, [](const auto& timeline) { return !RunsByItself(*timeline); });
}

}  // namespace tavi
