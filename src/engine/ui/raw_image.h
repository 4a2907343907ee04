#pragma once

#include "engine/graphics/texture.h"
#include "engine/ui/graphic.h"

namespace tavi {

/// A whole texture stretched over the node's rectangle.
class RawImage : public Graphic {
 public:
  /// Gives the node the texture's size.
  void SetNativeSize();
  void Draw(Brush& brush) override;

  /// When null, the material's picture shows, or else a plain rectangle.
  TexturePtr texture;
};

}  // namespace tavi
