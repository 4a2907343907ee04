#pragma once

#include "engine/graphics/drawable.h"

namespace tavi {

/// A spot of light. While it is enabled, dusk of its `color` lies over all that the canvas has drawn so far, except
/// round the light. Its node's children, such as the torch, stay bright. It takes no hits.
class UIMask final : public Drawable {
 public:
  UIMask() { color = {0.21f, 0.13f, 0.42f, 0.45f}; }
  void Draw(Brush& brush) override;

  Ref<Node> light;       ///< The middle of the spot; by default its own node.
  float radius = 150;    ///< Of what is fully lit, in design pixels.
  float softness = 130;  ///< The width of the rim in which the dusk deepens.

 private:
  void Enabled() override { depth_ = 0; }
  void Tick() override;

  float depth_ = 0;  // The dusk falls gently, from 0 to 1.
};

}  // namespace tavi
