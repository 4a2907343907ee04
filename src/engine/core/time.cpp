/*
 * Counts the world's fixed steps twice, step going up by one and gameSteps by the time scale, and
 * works out seconds from them when asked.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world_local.h"

namespace tavi::Time {
namespace {

struct Clocks {
  std::int64_t step = 0;
  double gameSteps = 0;
  float scale = 1;
};
WorldLocal<Clocks> clocks;

}  // namespace

float Delta() { return kStep * clocks->scale; }
float Now() { return static_cast<float>(clocks->gameSteps / kStepsPerSecond); }
float RealNow() { return static_cast<float>(clocks->step) / kStepsPerSecond; }
std::int64_t StepIndex() { return clocks->step; }
double GameSteps() { return clocks->gameSteps; }
float Scale() { return clocks->scale; }
void SetScale(float scale) { clocks->scale = std::max(scale, 0.f); }

int StepsFor(float seconds) {
  const double steps = std::ceil((seconds - kSlack) * kStepsPerSecond);
  // The cap of 1e9 fits an int; zero, negative and NaN lengths take one step. 0.11 seconds are 6.6
  // steps and so take 7.
  return steps >= 1 ? static_cast<int>(std::min(steps, 1e9)) : 1;
}

void Advance() {
  ++clocks->step;
  clocks->gameSteps += clocks->scale;
}

}  // namespace tavi::Time
