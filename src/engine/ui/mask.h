#pragma once

#include "engine/graphics/drawable.h"

namespace tavi {

/// Its children show, and take hits, only inside its node's rectangle; beside an Image, only in the filled part.
/// It costs nothing to draw, but does not turn with its node.
class RectMask : public DrawModifier {
 public:
  void Modify(DrawEffects& effects) const override;
};

/// Its children show only where the graphic beside it draws, and take hits only in that graphic's rectangle.
class Mask : public DrawModifier {
 public:
  void Modify(DrawEffects& effects) const override;

  bool showGraphic = true;
};

}  // namespace tavi
