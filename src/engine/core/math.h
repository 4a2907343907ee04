#pragma once

#define GLM_FORCE_CTOR_INIT
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace tavi {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kPixelsPerUnit = 100;
/// The picture in design pixels. To game code the screen is always this size.
inline constexpr float kScreenWidth = 768;
inline constexpr float kScreenHeight = 1152;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
/// Unclamped, so that an overshooting easing overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// The shorter turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float value, float target, float maxStep);
Vec3 MoveTowards(Vec3 value, Vec3 target, float maxStep);

/// Straight alpha, unclamped until drawn.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
  friend constexpr bool operator==(Color, Color) = default;
};

/// (x, y) is the corner with the least coordinates.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static Rect Around(Vec2 center, Vec2 size) { return Between(center - size / 2.f, center + size / 2.f); }
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  bool Overlaps(const Rect& o) const {
    return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

/// A map of the plane: the images of the two axes and of the origin.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

  /// Scales, turns by Euler degrees (z, then x, then y, seen from the front), then moves.
  static Affine FromPose(Vec2 position, Vec3 angles, Vec2 scale);
  /// The turn alone, for a caller that keeps it while only the position and the scale change.
  static Affine FromTurn(Vec3 angles);
  static Affine FromPose(Vec2 position, const Affine& turn, Vec2 scale) {
    return {turn.xAxis * scale.x, turn.yAxis * scale.y, position};
  }

  Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  /// The box round a mapped rectangle.
  Rect Bounds(const Rect& rect) const;
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  /// True at scale 0 on either axis: nothing is drawn or hit there.
  bool Collapsed() const { return glm::abs(Determinant()) < 1e-14f; }
  /// A collapsed map's inverse sends everything to the origin, never to a NaN.
  Affine Inverse() const;
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
  }
};

}  // namespace tavi
