/*
 * Cuts a quad against the four sides of a box in turn, each cut working on the shape that the last
 * one left. New corners get their position, texture coordinates and colour mixed at the same
 * fraction of the edge.
 */
#include "engine/graphics/quad_clipping.h"

namespace tavi {
namespace {

GpuVertex Between(const GpuVertex& from, const GpuVertex& to, float t) {
  const auto mix = [t](float a, float b) { return static_cast<std::uint8_t>(Lerp(a, b, t) + 0.5f); };
  const Rgba a = from.color, b = to.color;
  return {Lerp(from.position, to.position, t),
          Lerp(from.uv, to.uv, t),
          {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)}};
}

/// Keeps what lies on one side of a line: above `limit` on that axis for a `side` of 1, below it for -1.
ClippedQuad Cut(const ClippedQuad& shape, int axis, float limit, float side) {
  ClippedQuad kept;
  // One edge can add two corners, so the loop goes on only while there is room for both. A convex
  // quad gains at most one corner a cut, eight in all.
  for (int index = 0; index < shape.count && kept.count + 2 <= std::ssize(kept.corners); ++index) {
    const GpuVertex &from = shape.corners[index], &to = shape.corners[(index + 1) % shape.count];
    const float fromDepth = (from.position[axis] - limit) * side, toDepth = (to.position[axis] - limit) * side;
    if (fromDepth >= 0) kept.corners[kept.count++] = from;
    // Only ends strictly on opposite sides cross, so a corner on the line is not added twice.
    // Depths 3 and -1 meet at t = 3 / 4.
    if (fromDepth * toDepth < 0) kept.corners[kept.count++] = Between(from, to, fromDepth / (fromDepth - toDepth));
  }
  return kept;
}

}  // namespace

ClippedQuad ClipQuad(const GpuQuad& quad, Vec2 min, Vec2 max) {
  ClippedQuad shape{{quad.corners[0], quad.corners[1], quad.corners[2], quad.corners[3]}, 4};
  for (const int axis : {0, 1}) shape = Cut(Cut(shape, axis, min[axis], 1), axis, max[axis], -1);
  return shape;
}

}  // namespace tavi
