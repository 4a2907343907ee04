#pragma once

#include <array>

#include "engine/graphics/backend.h"

namespace tavi {

struct ClippedQuad {
  std::array<GpuVertex, 12> corners;
  int count = 0;
};

/// The part of a convex quad that lies in an upright box, with its texture coordinates and colours kept true.
ClippedQuad ClipQuad(const GpuQuad& quad, Vec2 min, Vec2 max);

}  // namespace tavi
