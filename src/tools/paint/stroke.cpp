/*
 * Geometry for brush strokes: points along a leg, a rounded strip around it, and conversion
 * between screen and node or world points.
 */
#include "tools/paint/stroke.h"

#include <cmath>

#include "engine/graphics/camera.h"

namespace tavi {
namespace {

constexpr int kQuarterTurnSteps = 8;

}  // namespace

std::vector<Vec2> StrokeLeg::Samples(float spacing) const {
  std::vector<Vec2> samples;
  const float length = glm::distance(from, to);
  if (spacing <= 0) return samples;
  // A leg of 10 with a spacing of 4 gives points at 0, 4 and 8. With no length the loop does not
  // run, so nothing is divided by zero.
  for (float gone = 0; gone < length; gone += spacing) samples.push_back(Lerp(from, to, gone / length));
  return samples;
}

std::vector<Vec2> StrokeLeg::Capsule(float radius) const {
  const Vec2 ahead = glm::normalize(to - from) * radius, aside(-ahead.y, ahead.x);
  std::vector<Vec2> strip;
  const auto addRung = [&](Vec2 center, int step) {
    // Steps 0 to 8 open from the tip behind `from` to full width, and 8 to 16 close to the tip
    // ahead of `to`. The two rungs at step 8 span the straight middle.
    const float angle = kPi / 2 * step / kQuarterTurnSteps;
    const Vec2 middle = center - ahead * std::cos(angle), half = aside * std::sin(angle);
    strip.insert(strip.end(), {middle + half, middle - half});
  };
  for (int step = 0; step <= kQuarterTurnSteps; ++step) addRung(from, step);
  for (int step = kQuarterTurnSteps; step <= 2 * kQuarterTurnSteps; ++step) addRung(to, step);
  return strip;
}

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint, Ref<Camera> camera) {
  return node.WorldToLocal((camera ? camera : Camera::Main())->ScreenToWorld(screenPoint));
}

Vec2 ScreenPointOf(Vec3 worldPoint) { return Camera::Main()->WorldToScreen(worldPoint); }

}  // namespace tavi
