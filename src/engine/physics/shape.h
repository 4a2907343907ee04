#pragma once

#include <vector>

#include "engine/core/math.h"

namespace tavi {

/// All that lies within `radius` of a point, a segment or a polygon, which may be concave. Without corners it is
/// nothing.
struct Shape {
  std::vector<Vec2> corners;
  float radius = 0;

  static Shape Box(const Rect& rect, const Affine& placement);

  /// Touching counts.
  bool Overlaps(const Shape& other) const;
  Rect Bounds() const;
  /// The shortest move that takes a circle out of this shape; zero when it is outside.
  Vec2 PushOut(Vec2 center, float circleRadius) const;
};

}  // namespace tavi
