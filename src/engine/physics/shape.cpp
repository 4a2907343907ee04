/*
 * Tests rounded points, segments and polygons for overlap and works out how far to push a circle
 * out of one. Both rest on the nearest point of the outline and on whether a point is enclosed.
 * Overlaps rejects by bounds first, then compares corners with the other shape both ways and edges
 * last.
 */
#include "engine/physics/shape.h"

#include <span>

namespace tavi {
namespace {

using Corners = std::span<const Vec2>;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

struct Edge {
  Vec2 from, to;

  Vec2 NearestTo(Vec2 point) const {
    const Vec2 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    // The edge of a single-corner shape has no length, and dividing by it would give NaN.
    return lengthSquared > 0 ? from + along * Clamp01(glm::dot(point - from, along) / lengthSquared) : from;
  }
  // Tests against the endless line through this edge, so a crossing needs the test both ways.
  bool Separates(const Edge& other) const {
    return Cross(to - from, other.from - from) * Cross(to - from, other.to - from) < 0;
  }
};

Edge EdgeOf(Corners corners, std::size_t index) { return {corners[index], corners[(index + 1) % corners.size()]}; }

bool Encloses(Corners corners, Vec2 point) {
  if (corners.size() < 3) return false;
  bool inside = false;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const auto [a, b] = EdgeOf(corners, i);
    // An end level with the point counts as not above it, so a ray that passes through a corner
    // crosses once, and level edges, which would divide by zero, are skipped.
    if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
  }
  return inside;
}

Vec2 NearestOnOutline(Corners corners, Vec2 point) {
  Vec2 nearest = corners.front();
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 candidate = EdgeOf(corners, i).NearestTo(point);
    if (glm::distance(candidate, point) < glm::distance(nearest, point)) nearest = candidate;
  }
  return nearest;
}

bool AnyWithin(Corners points, Corners polygon, float reach) {
  for (const Vec2& point : points) {
    if (Encloses(polygon, point) || glm::distance(NearestOnOutline(polygon, point), point) <= reach) return true;
  }
  return false;
}

bool OutlinesCross(Corners a, Corners b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) {
      if (EdgeOf(a, i).Separates(EdgeOf(b, j)) && EdgeOf(b, j).Separates(EdgeOf(a, i))) return true;
    }
  }
  return false;
}

}  // namespace

Shape Shape::Box(const Rect& rect, const Affine& placement) {
  const Vec2 min = rect.Min(), max = rect.Max();
  return {
      {placement.Point(min), placement.Point({max.x, min.y}), placement.Point(max), placement.Point({min.x, max.y})}};
}

bool Shape::Overlaps(const Shape& other) const {
  if (corners.empty() || other.corners.empty() || !Bounds().Overlaps(other.Bounds())) return false;
  const float reach = radius + other.radius;
  // Two bars laid as a plus have no corner in each other; only the edge test finds them.
  return AnyWithin(other.corners, corners, reach) || AnyWithin(corners, other.corners, reach) ||
         OutlinesCross(corners, other.corners);
}

Rect Shape::Bounds() const {
  if (corners.empty()) return {};
  Vec2 min = corners.front(), max = min;
  for (const Vec2& corner : corners) {
    min = glm::min(min, corner);
    max = glm::max(max, corner);
  }
  return Rect::Between(min - radius, max + radius);
}

Vec2 Shape::PushOut(Vec2 center, float circleRadius) const {
  if (corners.empty()) return {};
  const Vec2 away = center - NearestOnOutline(corners, center);
  const float length = glm::length(away);
  if (length == 0) return {};
  const float clearance = Encloses(corners, center) ? -length : length;
  // Inside, the negative clearance turns the direction outwards and adds to the distance: with
  // radius 0, a circle of radius 1 whose centre is 2 deep moves 3.
  return away / clearance * glm::max(0.f, radius + circleRadius - clearance);
}

}  // namespace tavi
