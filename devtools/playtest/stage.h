#pragma once

#include <string>

#include "playtest/gestures.h"
#include "playtest/sight.h"

namespace tavi::playtest {

/// What the player and the toddler are given of a run.
class Stage : public Gestures {
 public:
  /// Game seconds since the run began, through restarts and pauses.
  virtual float Now() const = 0;
  /// The screen, without the controls that would lead the run astray.
  virtual Sight See() = 0;
  /// False where a press would reach one of those.
  virtual bool MayPress(Vec2 point) const = 0;
  /// Goes into the trace and the failure report. Call it before the gesture.
  virtual void Announce(const std::string& gesture) = 0;
  /// Asks for a picture, now or after some seconds, if pictures are taken.
  virtual void Pose(const std::string& caption, float delay) = 0;
};

}  // namespace tavi::playtest
