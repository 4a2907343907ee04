#pragma once

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace tavi {

/// Whether a drag ends in a miss, for every kind of tool: the finger let go of a tool that had targets left, and that
/// met none of them and finished none in that drag. A stroke that reached a target did some of its work, as a rub does
/// bit by bit. A tap, which moves the finger less than `kTapReach`, is no miss.
class MissCheck {
 public:
  static constexpr float kTapReach = 12;

  void PickedUp(bool hasWork) {
    pickedUpAt_ = Time::Now();
    hadWork_ = hasWork;
    met_ = finished_ = false;
  }
  void Met() { met_ = true; }
  void Finished() { finished_ = true; }
  bool IsMiss(bool workLeft, bool tapped) const { return hadWork_ && workLeft && !met_ && !finished_ && !tapped; }
  /// Between screen points of the press and of the release.
  static bool IsTap(Vec2 press, Vec2 release) { return glm::distance(press, release) < kTapReach; }
  /// When the last drag began.
  float PickedUpAt() const { return pickedUpAt_; }

 private:
  float pickedUpAt_ = -1;
  bool hadWork_ = false, met_ = false, finished_ = false;
};

}  // namespace tavi
