#pragma once

#include "engine/core/math.h"
#include "engine/scene/layers.h"

namespace tavi {

/// What a camera sees.
struct View {
  Rect area;  ///< Of the world.
  float nearZ = 0, farZ = 0;
  LayerMask layers = LayerMask::All();

  bool Reaches(float z) const { return z >= nearZ && z <= farZ; }
};

}  // namespace tavi
