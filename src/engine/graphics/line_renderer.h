#pragma once

#include <vector>

#include "engine/graphics/drawable.h"

namespace tavi {

/// Straight bands from point to point, in the world wherever its node is.
class LineRenderer final : public Drawable {
 public:
  /// Throws when there is no such point.
  void SetPosition(int index, Vec3 position) { positions.at(index) = position; }
  void Draw(Brush& brush) override;

  std::vector<Vec3> positions = std::vector<Vec3>(2);
  float width = 0.1f;
};

}  // namespace tavi
