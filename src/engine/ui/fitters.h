#pragma once

#include "engine/ui/layout.h"

namespace tavi {

/// Keeps its node at the size that the text, image or layout group beside it prefers.
class SizeFitter : public LayoutRule {
 public:
  bool width = false;
  bool height = false;

 protected:
  bool Apply() override;
};

/// Keeps its node at the largest size of a given shape that fits in the parent's rectangle.
class AspectFitter : public LayoutRule {
 public:
  /// Width over height.
  float aspectRatio = 1;

 protected:
  bool Apply() override;
};

/// The largest size of the same shape as `shape` that fits in `room`.
Vec2 FitInside(Vec2 shape, Vec2 room);

}  // namespace tavi
