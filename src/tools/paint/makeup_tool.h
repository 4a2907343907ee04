#pragma once

#include <string>
#include <vector>

#include "tools/paint/paint_tool.h"

namespace tavi {

/// Paints its own picture onto a surface that it shares with other tools, in place of what they left there. A stroke
/// is shown on a temporary surface, and stamped onto the main one when the finger lifts.
class MakeupTool final : public PaintTool {
 public:
  TexturePtr penTex;
  float penScale = 1;

  Ref<RenderTexturePainter> painterCanvas;
  TexturePtr sourceTex;
  std::string sourceTexPath;

  /// An optional second surface, painted by the same strokes.
  Ref<RenderTexturePainter> painterCanvas2;
  TexturePtr sourceTex2;
  std::string sourceTexPath2;

 private:
  struct WetStroke {
    Ref<RenderTexturePainter> main, temporary;
  };

  void OnDragToolBegin() override;
  void OnDragTool() override;
  void OnDragToolEnd() override;

  void BeginStroke(Ref<RenderTexturePainter> main, const TexturePtr& picture);
  void PrepareMain(RenderTexturePainter& main, const TexturePtr& picture) const;
  Ref<RenderTexturePainter> CreateTempPainter(const RenderTexturePainter& main, const TexturePtr& picture) const;
  void BakeStrokes();

  std::vector<WetStroke> strokes_;
};

}  // namespace tavi
