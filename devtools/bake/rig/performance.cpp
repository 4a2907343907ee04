/*
 * Lays a clip's gestures out as layers over a base of keys and cues, and blends them into a value
 * for an address at given times. The constructor's order matters: idles go in first and so lie
 * lowest, then gestures carried over from an earlier clip or the loop's own end, then the plays,
 * which cut short what their actor was doing. Cues follow once those ends are known, and Measure
 * comes last to set the length and trim the layers to it. Layers point at curves in the clip
 * sources, which must outlive the performance.
 */
#include "bake/rig/performance.h"

#include <algorithm>
#include <cmath>

namespace tavi::bake {
namespace {

using Channel = RigData::Channel;

constexpr float kBlendSeconds = 0.2f;
/// The story player waits this long, on top of a row's delay, before the voice starts.
constexpr float kVoiceLead = 0.3f;

// Layers without a start or end pass infinite seconds here, so Eased has to hold at 0 before its
// range and at 1 after it.
float Fade(float seconds) { return Eased(Ease::InOutSine, seconds / kBlendSeconds); }

bool IsTalk(const ClipSource& gesture) { return gesture.name == "talk"; }

/// The speed at which whole cycles fill `seconds`.
float FittedRate(float cycle, float seconds) { return std::max(1.f, std::round(seconds / cycle)) * cycle / seconds; }

}  // namespace

Performance::Performance(const Rig& rig, const ClipSource& clip, const Performance* before, const DialogueRow* row)
    : rig_(rig), clip_(clip) {
  AddIdles();
  const bool comesRound = !before && clip.loop && !clip.plays.empty() && clip.plays.back().at > 0;
  if (before) CarryOn(*before);
  if (comesRound) ComeRound();
  for (const ClipSource::Play& play : clip.plays) AddPlay(play, row, before || comesRound);
  if (rig.actors.empty() && !layers_.empty()) {
    // A character's own clip lies over its idle as a layer. If the clip is that idle, it is
    // already the first layer and must not go in twice.
    if (layers_.front().gesture != &clip) AddLayer({.role = Layer::Role::Own, .gesture = &clip});
  } else {
    for (const auto& [address, curve] : clip.keys) base_[address] = curve;
  }
  LayOutCues();
  Measure(row);
}

void Performance::AddLayer(Layer layer) {
  const Actor* actor = rig_.actors.empty() ? nullptr : &rig_.actors[layer.actor];
  for (const auto& [own, curve] : layer.gesture->keys) {
    Address address = own;
    // A gesture numbers the parts of its own character, so they are looked up by name in the rig:
    // "arm" of an actor "cat" is "cat.arm".
    if (actor) {
      address.part = *rig_.FindPart(actor->name + "." + (own.part < 0 ? "root" : actor->cast->parts[own.part].name));
    }
    layer.curves[address] = &curve;
  }
  layers_.push_back(std::move(layer));
}

void Performance::AddIdles() {
  const auto addIdle = [this](const Rig& cast, int actor) {
    if (const ClipSource* idle = cast.clips.Find("idle")) AddLayer({Layer::Role::Idle, actor, idle});
  };
  if (rig_.actors.empty() && rig_.drawing->IsCast()) addIdle(rig_, 0);
  for (int actor = 0; actor < std::ssize(rig_.actors); ++actor) addIdle(*rig_.actors[actor].cast, actor);
}

void Performance::CarryOn(const Performance& before) {
  // Each base value freezes where the earlier clip left it. Gestures without an end go on with a
  // start of -kNever, at full weight from the first moment.
  for (const auto& [address, curve] : before.base_) base_[address] = Curve(curve.ValueAt(before.length_));
  for (const Layer& layer : before.layers_) {
    if (layer.role == Layer::Role::Gesture && layer.end == kNever) {
      AddLayer({.actor = layer.actor, .gesture = layer.gesture});
    }
  }
}

// A loop that changes gestures on the way starts out of its own last ones.
void Performance::ComeRound() {
  std::map<int, const ClipSource::Play*> lastPlays;
  for (const ClipSource::Play& play : clip_.plays) lastPlays[play.actor] = &play;
  for (const auto& [actor, play] : lastPlays) {
    for (const ClipSource* gesture : play->gestures) {
      const Layer layer{.actor = actor, .gesture = gesture};
      if (!layer.Ends() && gesture->name != "idle") AddLayer(layer);
    }
  }
}

void Performance::AddPlay(const ClipSource::Play& play, const DialogueRow* row, bool fadesIn) {
  std::map<const ClipSource*, float> origins;  // A gesture that goes on keeps its beat; in a loop, all count from 0.
  for (Layer& layer : layers_) {
    if (layer.role != Layer::Role::Gesture || layer.actor != play.actor || layer.end < play.at) continue;
    layer.end = play.at;
    if (layer.Repeats()) origins[layer.gesture] = layer.origin;
  }
  for (const ClipSource* gesture : play.gestures) {
    if (gesture->name == "idle") continue;
    Layer layer{.actor = play.actor, .gesture = gesture, .start = play.at, .origin = play.at};
    if (layer.Ends()) layer.end = play.at + layer.cycle;
    // A start this far back has the fade done at 0. It is not -kNever, by which LayOutCues knows a
    // gesture that was carried over.
    if (play.at == 0 && !fadesIn) layer.start = -kBlendSeconds;
    if (row && IsTalk(*gesture)) {
      // With a delay of 0.5 and a voice of 2 seconds, talk runs from 0.8 to 2.8, or not at all if
      // the play comes after that.
      layer.start = layer.origin = std::max(play.at, row->delay + kVoiceLead);
      layer.end = row->delay + kVoiceLead + row->voiceSeconds;
      if (layer.end <= layer.start) continue;
    }
    // An origin of 0 lets the whole cycles that TimeIn fits into a loop close at its end.
    if (layer.Repeats() && (clip_.loop || origins.contains(gesture))) layer.origin = origins[gesture];
    AddLayer(std::move(layer));
  }
}

void Performance::LayOutCues() {
  std::vector<ClipSource::Cue> cues = clip_.cues;
  for (const Layer& layer : layers_) {
    if (layer.role != Layer::Role::Gesture || !layer.gesture->keep || layer.start == -kNever) continue;
    // A gesture that keeps leaves its last values behind as cues of 0 seconds, at its end if it
    // has one and otherwise as it starts. Transforms are not left behind.
    const float at = layer.Ends() ? layer.end : std::max(layer.start, 0.f);
    for (const auto& [address, curve] : layer.curves) {
      if (!address.IsTransform()) cues.push_back({address, {at, 0, curve->ValueAt(layer.cycle)}});
    }
  }
  // Curve::Add needs the ramps in order. The sort is stable, so at equal starts a kept gesture's
  // cue comes after the clip's own and wins.
  std::ranges::stable_sort(cues, {}, [](const ClipSource::Cue& cue) { return cue.ramp.start; });
  for (const auto& [address, ramp] : cues) {
    if (clip_.keys.contains(address)) throw SourceError(clip_.where, "one value has both keys and cues");
    base_.try_emplace(address, Drawn(address)).first->second.Add(ramp);
  }
}

void Performance::Measure(const DialogueRow* row) {
  float needed = clip_.Length();
  for (const Layer& layer : layers_) {
    if (layer.role == Layer::Role::Gesture) {
      needed = std::max(needed, (layer.end == kNever ? layer.start : layer.end) + kBlendSeconds);
    }
    if (layer.Repeats() && layer.end == kNever) tail_ = std::max(tail_, layer.cycle);
  }
  const bool staged = !rig_.actors.empty();
  if (needed == 0 || (staged && clip_.loop)) needed = std::max(needed, tail_);
  length_ = clip_.length.value_or(needed);
  // The voice outweighs even a length that the clip states: a delay of 0.5 and a voice of 2 need
  // 0.5 + 0.3 + 2 + 0.2 = 3 seconds.
  if (row) length_ = std::max(length_, row->delay + kVoiceLead + row->voiceSeconds + kBlendSeconds);
  // Whatever ends must be gone before the tail, which repeats.
  for (Layer& layer : layers_) {
    if (layer.end != kNever) layer.end = std::min(layer.end, length_ - kBlendSeconds);
  }
}

std::set<Address> Performance::Addresses() const {
  std::set<Address> addresses;
  for (const auto& entry : base_) addresses.insert(entry.first);
  for (const Layer& layer : layers_) {
    for (const auto& entry : layer.curves) addresses.insert(entry.first);
  }
  return addresses;
}

std::set<Address> Performance::Borrowed() const {
  std::set<Address> addresses;
  for (const Layer& layer : layers_) {
    if (layer.gesture->keep) continue;
    for (const auto& entry : layer.curves) addresses.insert(entry.first);
  }
  return addresses;
}

float Performance::Drawn(const Address& address) const {
  if (address.part >= 0 && address.channel == Channel::Display) return rig_.parts[address.part].shown;
  if (address.part >= 0 && address.channel == Channel::Alpha) return rig_.parts[address.part].alpha;
  // Transforms are neutral here, because Tracks brings in the drawn position, rotation and scale.
  return address.IsScale() || address.IsColor() ? 1 : 0;
}

float Performance::TimeIn(const Layer& layer, float time) const {
  const float inClip = std::min(time, length_) - layer.origin;
  if (!layer.Repeats()) return inClip;
  // In a loop too short for it, a gesture holds still rather than race.
  const float fitted = clip_.loop && length_ > 0 ? FittedRate(layer.cycle, length_) : 1;
  // In the tail the time within the clip stands still and this part runs on. A cycle of 1.4 in a
  // tail of 3 runs twice, at a rate of 2.8 / 3.
  const float inTail = time > length_ ? (time - length_) * FittedRate(layer.cycle, tail_) : 0;
  return Repeat(inClip * (fitted > 2 ? 0 : fitted) + inTail + kInstant / 2, layer.cycle);
}

// A display that was chosen for the actor wins over the gestures that were already going, idle included.
bool Performance::Shows(const Layer& layer, const Address& address, const Curve* base, float time) const {
  if (time + kInstant < layer.start || time + kInstant >= layer.end) return false;
  if (address.channel != Channel::Display || rig_.actors.empty()) return true;
  if (layer.role == Layer::Role::Idle) {
    const Actor& actor = rig_.actors[layer.actor];
    const std::string slot = rig_.parts[address.part].name.substr(actor.name.size() + 1);
    // The idle gives way while the stage shows another display than the one that the character is
    // drawn with.
    return (base ? base->ValueAt(time) : Drawn(address)) == actor.cast->parts[*actor.cast->FindPart(slot)].shown;
  }
  const Ramp* chosen = base ? base->RampAt(time) : nullptr;
  return !chosen || chosen->start < layer.start;
}

std::vector<Performance::Share> Performance::SharesIn(const Address& address) const {
  std::vector<Share> shares;
  for (const Layer& layer : layers_) {
    const auto curve = layer.curves.find(address);
    if (curve == layer.curves.end()) continue;
    for (Share& earlier : shares) {
      const float end = earlier.layer->end;
      // The later layer must start just as this one ends and last through the whole blend. This
      // one then stays at full weight beneath it. Halfway between two gestures that both hold 10,
      // fading both would give 7.5, while handing over gives 10.
      earlier.handsOver |= std::abs(layer.start - end) < kInstant && layer.end >= end + kBlendSeconds;
    }
    shares.push_back({&layer, curve->second, false});
  }
  return shares;
}

std::vector<float> Performance::Sample(const Address& address, const std::vector<float>& times) const {
  const auto found = base_.find(address);
  const Curve* base = found == base_.end() ? nullptr : &found->second;
  const std::vector<Share> shares = SharesIn(address);
  std::vector<float> values;
  for (const float time : times) {
    // The base and the weights hold still in the tail, while TimeIn gets the full time so that
    // repeating gestures go on.
    const float now = std::min(time, length_);
    const float staged = base ? base->ValueAt(now) : Drawn(address);
    // Gestures blend a transform from its neutral value, and the base is added or multiplied in at
    // the end: a cue at x 100 and a gesture at 5 give 105. Other values start from the base, and
    // gestures cover it.
    float value = address.IsTransform() ? Drawn(address) : staged;
    for (const auto& [layer, curve, handsOver] : shares) {
      const float out = handsOver ? now >= layer->end + kBlendSeconds : Fade(now - layer->end);
      const float weight = address.Steps() ? Shows(*layer, address, base, now) : Fade(now - layer->start) * (1 - out);
      if (weight > 0) value = Lerp(value, curve->ValueAt(TimeIn(*layer, time)), weight);
    }
    values.push_back(address.IsScale() ? staged * value : address.IsTransform() ? staged + value : value);
  }
  return values;
}

}  // namespace tavi::bake
