/*
 * Plays a clip by binding each of its tracks to a part, slot or component, then writing the
 * track's values there as time passes. Play binds and shows the first pose; AdvanceAll later moves
 * the time on, poses and raises events. Writes and listeners can call Play or Stop in the middle
 * of this, so plays_ is compared before work on the old clip goes on.
 */
#include "engine/motion/animator.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/motion/rig.h"
#include "engine/scene/describe.h"
#include "engine/scene/live_list.h"

namespace tavi {
namespace {

using Kind = RigData::Channel;

LiveList<Animator> animators;

// Relies on the order of RigData::Channel: kinds after Alpha switch at once instead of fading.
bool Blends(Kind kind) { return kind <= Kind::Alpha; }

float& ColorPart(Color& color, Kind kind) {
  return kind == Kind::Red ? color.r : kind == Kind::Green ? color.g : kind == Kind::Blue ? color.b : color.a;
}

Vec3 With(Vec3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace

TAVI_COMPONENT(Animator, Component) {
  TAVI_FIELDS(speed);
  type.Copied<&Self::rig>();
}

void Animator::Enabled() { animators.Add(this); }

// The clip is kept by pointer, so it must outlive its playing. clip_ is set before the tracks are
// bound, because BindField names it in its warning.
void Animator::Play(const RigData::Clip& clip, bool loop, float fadeSeconds) {
  Stop();
  clip_ = &clip;
  loop_ = loop;
  fadeSeconds_ = fadeSeconds;
  playedInStep_ = Time::StepIndex();
  for (const RigData::Track& track : clip.tracks) channels_.push_back(Bind(track));
  Pose();
}

void Animator::Stop() {
  clip_ = nullptr;
  channels_.clear();
  elapsed_ = 0;
  announced_ = false;
  ++plays_;
}

Animator::Channel Animator::Bind(const RigData::Track& track) const {
  Channel channel{&track, rig->Part(track.part)};
  if (!channel.part) return channel;
  if (track.channel == Kind::Field) {
    BindField(channel);
  } else if (track.channel >= Kind::Red) {
    channel.slot = channel.part->Get<RigSlot>();
  }
  channel.fadeFrom = Read(channel);
  return channel;
}

// Splits the path at its last dot: "Lamp.glow" means field glow of component Lamp. When nothing
// matches, the component stays empty and Write passes over the channel.
void Animator::BindField(Channel& channel) const {
  const std::string_view path = channel.track->field;
  const std::size_t dot = path.rfind('.');
  const TypeInfo* type = TypeInfo::Find(path.substr(0, dot));
  const FieldInfo* field = type ? type->FindField(path.substr(dot + 1)) : nullptr;
  const Ref<Node> holder = channel.track->part < 0 ? node() : channel.part;
  channel.field = field;
  channel.component = field && field->setNumber ? type->FindOn(*holder) : nullptr;
  if (channel.component) return;
  Log::Warning(holder->Path() + " has no number \"" + channel.track->field + "\" for the clip \"" + clip_->name + "\"");
}

// Gives the present value in the track's own units, as the start of a fade. Kinds that do not
// blend give 0, which Pose does not use.
float Animator::Read(const Channel& channel) const {
  const Node& part = *channel.part;
  switch (const Kind kind = channel.track->channel) {
    case Kind::X:
      return part.LocalPosition().x / rig->Unit();
    case Kind::Y:
      return part.LocalPosition().y / rig->Unit();
    case Kind::Rotation: {
      const float first = channel.track->ValueAt(0);
      // Expressed as a turn from the first key, so that the fade takes the short way: a first key
      // of 350 with the part at 10 starts from 370.
      return first + DeltaAngle(first, part.LocalAngles().z);
    }
    case Kind::ScaleX:
      return part.LocalScale().x;
    case Kind::ScaleY:
      return part.LocalScale().y;
    default:
      return channel.slot && Blends(kind) ? ColorPart(channel.slot->color, kind) : 0;
  }
}

// Parts and slots may have gone since Bind, so each is checked at every write.
void Animator::Write(const Channel& channel, float value, float unit) {
  Node* part = channel.part.Get();
  if (!part) return;
  RigSlot* slot = channel.slot.Get();
  switch (const Kind kind = channel.track->channel) {
    case Kind::X:
    case Kind::Y:
      return part->SetLocalPosition(With(part->LocalPosition(), kind == Kind::Y, value * unit));
    case Kind::Rotation:
      return part->SetLocalAngles({0, 0, value});
    case Kind::ScaleX:
    case Kind::ScaleY:
      return part->SetLocalScale(With(part->LocalScale(), kind == Kind::ScaleY, value));
    case Kind::Display:
      if (const int index = static_cast<int>(value); slot && slot->DisplayIndex() != index) {
        slot->SetDisplayIndex(index);
      }
      return;
    case Kind::Order:
      if (slot) slot->z = static_cast<int>(value);
      return;
    case Kind::Field:
      if (channel.component) channel.field->setNumber(*channel.component, value);
      return;
    default:
      if (slot) ColorPart(slot->color, kind) = value;
  }
}

void Animator::Pose() {
  const float time = clip_->KeyTime(Elapsed(), loop_);
  // A quarter of the way into the fade the weight is 0.25. Without a fade the comparison fails
  // first, so nothing is divided by zero.
  const float weight = Elapsed() < fadeSeconds_ ? Elapsed() / fadeSeconds_ : 1;
  const float unit = rig->Unit();
  // A display that wakes up may play another clip.
  const int play = plays_;
  // plays_ is tested first, since a new Play has already replaced channels_.
  for (std::size_t i = 0; plays_ == play && i < channels_.size(); ++i) {
    const Channel& channel = channels_[i];
    const float value = channel.track->ValueAt(time);
    Write(channel, weight < 1 && Blends(channel.track->channel) ? Lerp(channel.fadeFrom, value, weight) : value, unit);
  }
}

void Animator::Advance() {
  const double seconds = static_cast<double>(Time::Scale() * speed) / Time::kStepsPerSecond;
  // The step of the Play itself is skipped, so that the first pose lasts a full step.
  if (!clip_ || !rig || seconds <= 0 || playedInStep_ == Time::StepIndex()) return;
  const double before = std::exchange(elapsed_, elapsed_ + seconds);
  const bool fresh = !std::exchange(announced_, true);
  const int play = plays_;
  // Testing the time before this step gives one more pose in the step that crosses the end, so the
  // last keys are reached.
  if (fresh || loop_ || clip_->tail > 0 || before < std::max(clip_->length, fadeSeconds_)) Pose();
  // Starting from -1 lets events at time 0 through. Later ranges begin exactly where the last one
  // ended, so no event is missed or raised twice.
  if (plays_ == play) Announce(fresh ? -1 : before + Time::kSlack, elapsed_ + Time::kSlack);
}

// Raises what lies after `from`, up to and including `to`.
void Animator::Announce(double from, double to) {
  const int play = plays_;
  const Ref<Animator> self = this;
  // self comes first: a listener may destroy this animator, and then no member may be read.
  const auto due = [&](double time) { return self && plays_ == play && from < time && time <= to; };
  const RigData::Clip& clip = *clip_;
  const bool repeats = loop_ && clip.length > 0;
  // Begins with the loop that holds `from`: for a length of 2 and `from` at 5, start is 4.
  for (double start = repeats ? std::floor(std::max(from, 0.0) / clip.length) * clip.length : 0; start <= to;
       start += clip.length) {
    for (const RigData::Event& event : clip.events) {
      if (due(start + event.time)) onEvent.Raise(event);
    }
    if (due(start + clip.length)) onComplete.Raise();
    // Also ends the loop for a clip of length 0, whose start would never move on.
    if (!repeats) break;
  }
}

void Animator::AdvanceAll() {
  animators.ForEach([](Animator& animator) { animator.Advance(); });
}

}  // namespace tavi
