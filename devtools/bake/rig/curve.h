#pragma once

#include <vector>

#include "engine/assets/rig_data.h"
#include "engine/core/easing.h"

namespace tavi::bake {

/// Times that differ by less are the same moment.
inline constexpr float kInstant = 1e-4f;

/// The way to a value, from wherever the curve stands when it begins.
struct Ramp {
  float start = 0;
  float seconds = 0;
  float to = 0;
  Ease ease = Ease::InOutSine;

  float End() const { return start + seconds; }
};

/// A value that changes in ramps. A ramp cuts short the one before it.
class Curve {
 public:
  explicit Curve(float first = 0) : first_(first) {}

  /// Ramps must come in the order of their starts.
  void Add(const Ramp& ramp) { legs_.push_back({ramp, ValueAt(ramp.start)}); }
  float ValueAt(float time) const;
  /// When the last ramp ends.
  float End() const { return legs_.empty() ? 0 : legs_.back().ramp.End(); }
  /// The ramp under way at `time`, or the last before it. Null before the first.
  const Ramp* RampAt(float time) const;

 private:
  struct Leg {
    Ramp ramp;
    float from;
  };

  const Leg* LegAt(float time) const;

  float first_;
  std::vector<Leg> legs_;
};

/// The fewest of these keys that, joined by straight lines, stay within `tolerance` of them all.
std::vector<RigData::Key> Simplified(const std::vector<RigData::Key>& keys, float tolerance);

/// The keys at which a stepping value changes.
std::vector<RigData::Key> Changes(const std::vector<RigData::Key>& keys);

}  // namespace tavi::bake
