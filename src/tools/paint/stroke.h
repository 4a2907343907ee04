#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace tavi {

class Camera;

/// One straight piece of a stroke.
struct StrokeLeg {
  Vec2 from, to;

  /// Points `spacing` apart, from the start up to but not including the end, where the next leg begins. None when the
  /// leg or the spacing has no length.
  std::vector<Vec2> Samples(float spacing) const;
  /// A triangle strip that covers everything within `radius` of the leg, once. The leg must have a length.
  std::vector<Vec2> Capsule(float radius) const;
};

/// Joins the points of a finger's way into legs.
class Stroke {
 public:
  /// The first leg of a stroke has no length.
  StrokeLeg To(Vec2 point) { return {std::exchange(last_, point).value_or(point), point}; }
  void End() { last_.reset(); }

 private:
  std::optional<Vec2> last_;
};

/// A screen point in a node's own units. An empty camera means the main one.
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint, Ref<Camera> camera = {});
/// Where the main camera shows a point of the world.
Vec2 ScreenPointOf(Vec3 worldPoint);

}  // namespace tavi
