#include "platform/step_pacer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace tavi {
namespace {

/// A display near the step rate jitters round the moment a step falls due. Running a step this early, and paying it
/// back, keeps to one step a frame where there would be none and then two.
constexpr double kSlack = 0.25;

}  // namespace

int StepPacer::StepsDue(double elapsed) {
  const double fresh = elapsed * Time::kStepsPerSecond;
  owed_ = std::min<double>(owed_ + fresh, kMostStepsAtOnce);
  const double even = std::round(fresh);
  const bool keepsEven = even >= 1 && owed_ - even > -kSlack && owed_ - even < 1 + kSlack;
  const int steps = static_cast<int>(keepsEven ? even : std::max(0.0, owed_));
  owed_ -= steps;
  return steps;
}

}  // namespace tavi
