#pragma once

#include <limits>
#include <map>
#include <set>
#include <vector>

#include "bake/core/dialogue_row.h"
#include "bake/rig/rig.h"

namespace tavi::bake {

/// A clip with its cues and gestures laid out in time, which can tell any value at any moment.
class Performance {
 public:
  /// `before` is the performance at whose end this one starts, and `row` the line that it goes with. Either may be
  /// null.
  Performance(const Rig& rig, const ClipSource& clip, const Performance* before, const DialogueRow* row);

  float Length() const { return length_; }
  /// Seconds after the end in which every gesture that is still going makes whole cycles.
  float Tail() const { return tail_; }

  /// All that it sets.
  std::set<Address> Addresses() const;
  /// What its gestures change only while they last, and other clips must therefore put back.
  std::set<Address> Borrowed() const;
  std::vector<float> Sample(const Address& address, const std::vector<float>& times) const;

 private:
  static constexpr float kNever = std::numeric_limits<float>::infinity();

  /// A gesture over a stretch of time. It fades in after `start` and out after `end`.
  struct Layer {
    enum class Role { Idle, Gesture, Own };  ///< Own is a character's clip, played on the character itself.

    Role role = Role::Gesture;
    int actor = 0;
    const ClipSource* gesture = nullptr;
    float start = -kNever;
    float end = kNever;
    float origin = 0;  ///< When the gesture's own time is 0.
    float cycle = gesture->Length();
    std::map<Address, const Curve*> curves;

    bool Repeats() const { return role != Role::Own && gesture->loop && cycle > 0; }
    bool Ends() const { return role == Role::Gesture && !gesture->loop && cycle > 0; }
  };

  /// A layer's share in one address.
  struct Share {
    const Layer* layer;
    const Curve* curve;
    bool handsOver;  ///< A later layer takes over, so this one need not fade out by way of the drawn pose.
  };

  void AddLayer(Layer layer);
  void AddIdles();
  void AddPlay(const ClipSource::Play& play, const DialogueRow* row, bool fadesIn);
  void CarryOn(const Performance& before);
  void ComeRound();
  void LayOutCues();
  void Measure(const DialogueRow* row);

  float Drawn(const Address& address) const;
  float TimeIn(const Layer& layer, float time) const;
  bool Shows(const Layer& layer, const Address& address, const Curve* base, float time) const;
  std::vector<Share> SharesIn(const Address& address) const;

  const Rig& rig_;
  const ClipSource& clip_;
  std::map<Address, Curve> base_;  ///< The keys and cues, which the gestures lie over.
  std::vector<Layer> layers_;      ///< The later ones on top.
  float length_ = 0;
  float tail_ = 0;
};

}  // namespace tavi::bake
