/*
 * Holds the wrapping, stepping and plane-mapping arithmetic that is too long for the header, with
 * care for zero lengths, zero distances and collapsed maps.
 */
#include "engine/core/math.h"

#include <cmath>

namespace tavi {

float Repeat(float value, float length) {
  if (length <= 0) return 0;
  // Rounding down wraps negative values too: -30 in 360 gives 330.
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value can round to `length` itself, which lies outside the range and becomes
  // 0.
  return wrapped < length && wrapped > 0 ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 the turn is 20; from 10 to 350 it is 340, returned as -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float value, float target, float maxStep) {
  return std::abs(target - value) <= maxStep ? target : value + std::copysign(maxStep, target - value);
}

Vec3 MoveTowards(Vec3 value, Vec3 target, float maxStep) {
  const float distance = glm::distance(value, target);
  return distance <= maxStep || distance == 0 ? target : Lerp(value, target, maxStep / distance);
}

Affine Affine::FromPose(Vec2 position, Vec3 angles, Vec2 scale) { return FromPose(position, FromTurn(angles), scale); }

Affine Affine::FromTurn(Vec3 angles) {
  Affine map;
  if (angles.z != 0) {
    const float sine = std::sin(Radians(angles.z)), cosine = std::cos(Radians(angles.z));
    map.xAxis = {cosine, sine};
    map.yAxis = {-sine, cosine};
  }
  if (angles.x != 0 || angles.y != 0) {
    const float x = Radians(angles.x), y = Radians(angles.y);
    // The turns about x and y with depth dropped, applied after z: at y = 60 the width halves.
    const Affine tilt{{std::cos(y), 0}, {std::sin(x) * std::sin(y), std::cos(x)}};
    map.xAxis = tilt.Vector(map.xAxis);
    map.yAxis = tilt.Vector(map.yAxis);
  }
  return map;
}

Rect Affine::Bounds(const Rect& rect) const {
  // Adding the absolute axes gives the full extent: a 10 by 10 square turned by 45 degrees needs
  // about 14.1 each way.
  return Rect::Around(Point(rect.Center()), glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height));
}

Affine Affine::Inverse() const {
  if (Collapsed()) return {{0, 0}, {0, 0}, {0, 0}};
  const float determinant = Determinant();
  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
  // Uses the inverted axes, so they must be set first.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

}  // namespace tavi
