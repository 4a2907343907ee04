#pragma once

#include "engine/graphics/drawable.h"

namespace tavi {

struct NodeBuild;

/// Draws its subtree in hierarchy order, as one item of the world's order. From scene data, the outermost canvas
/// becomes a rectangle of the screen's size at scale 0.01, so that lengths under it are design pixels.
class Canvas final : public Sorted {
 public:
  Canvas() : Sorted(Role::Canvas) {}

  /// How far its node stands in front of the main camera. Beyond the far plane, nothing under it is drawn.
  float PlaneDistance() const;
  void SetPlaneDistance(float distance);

  void Prepare(NodeBuild& build);

  /// Takes a nested canvas out of its surroundings and their masks, to a place of its own in the world's order.
  bool overrideSorting = false;
};

}  // namespace tavi
