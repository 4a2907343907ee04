#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/core/source.h"
#include "bake/rig/curve.h"

namespace tavi::bake {

struct Rig;

/// One number of one part. Moves and turns are offsets from the drawn pose and scales are factors.
struct Address {
  int part = -1;
  RigData::Channel channel = RigData::Channel::X;
  std::string field;

  bool IsTransform() const { return channel <= RigData::Channel::ScaleY; }
  bool IsScale() const { return channel == RigData::Channel::ScaleX || channel == RigData::Channel::ScaleY; }
  bool IsColor() const { return channel >= RigData::Channel::Red && channel <= RigData::Channel::Alpha; }
  bool Steps() const { return channel == RigData::Channel::Display || channel == RigData::Channel::Order; }
  auto operator<=>(const Address&) const = default;
};

/// A clip or a gesture as its author wrote it.
struct ClipSource {
  struct Cue {
    Address address;
    Ramp ramp;
  };

  struct Play {
    int actor = 0;
    float at = 0;
    std::vector<const ClipSource*> gestures;  ///< Clips of the actor's character; the later ones lie on top.
  };

  std::string name;
  Location where;
  std::optional<float> length;
  bool loop = false;
  bool keep = false;  ///< The displays and colours that this gesture leaves stay for good.
  std::string after;  ///< The clip at whose end this one starts.
  std::map<Address, Curve> keys;
  std::vector<RigData::Event> events;
  std::vector<Cue> cues;    ///< In order of time.
  std::vector<Play> plays;  ///< In order of time.

  /// Its own length, or else the time of its last key, event or cue.
  float Length() const;
};

struct ClipList {
  std::vector<ClipSource> clips;
  std::string dialogue;  ///< The table whose rows play these clips, if any.
  Location dialogueAt;
  std::string digest;  ///< Of all the sources that were read.

  const ClipSource* Find(std::string_view name) const;
};

/// The clips of a rig whose parts are known.
ClipList ReadClips(const Content& content, const Rig& rig);

/// One of a character's clips. `asker` is blamed when there is none.
const ClipSource& FindGesture(const Rig& cast, const std::string& name, const Location& asker);

}  // namespace tavi::bake
