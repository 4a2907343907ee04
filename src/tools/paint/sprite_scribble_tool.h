#pragma once

#include <vector>

#include "tools/paint/render_texture_painter.h"
#include "tools/paint/sprite_rub_tool.h"

namespace tavi {

/// Paints several surfaces at once, until each is covered. It initialises none of them, and each needs a
/// PaintCompleteChecker beside it.
class SpriteScribbleTool final : public SpriteRubTool {
 public:
  std::vector<Ref<RenderTexturePainter>> painters;
  float checkOverRate = 0.9f;
  SpritePtr usedSprite;
  /// At each move but the last. It starts at 1 - `checkOverRate`, so as to reach 1.
  Callback<float> onProgress;

 private:
  void OnBeginDragAction() override;
  void OnDragAction() override;
  void OnEndDragAction() override;
};

}  // namespace tavi
