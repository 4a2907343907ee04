#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"

namespace tavi {

/// Shows a sprite with its pivot on the node, at 100 pixels to a unit.
class SpriteRenderer : public Drawable {
 public:
  /// The box round the sprite in the world; without a sprite, the node's position.
  Rect Bounds() const;
  void Draw(Brush& brush) override;

  SpritePtr sprite;
};

}  // namespace tavi
