#pragma once

#include <string>

#include "tools/paint/paint_tool.h"

namespace tavi {

/// Colours a picture in. It initialises its surface at the first use.
class ScribbleTool final : public CheckedPaintTool {
 public:
  enum class ScribbleMode {
    MouseMove,  ///< A tap selects the tool, and the finger then paints anywhere until the next tap.
    DragPen,    ///< The tool itself is dragged over the picture.
  };

  /// Deselects the current tool if it is of this kind.
  static void DisableCurrentScribbleTool();

  /// Deselects. Unless `keepStatus`, it also fades the surface out, frees it, and can complete again.
  void ResetStatus() override;
  void OnClickTool() override;

  ScribbleMode scribbleMode = ScribbleMode::MouseMove;
  Ref<RenderTexturePainter> painterCanvas;
  /// Follows the finger while the tool is selected. It paints only as long as it is its parent's last child.
  Ref<Image> hand;
  /// The picture to uncover. With neither, the surface keeps its own.
  TexturePtr sourceTex;
  std::string sourceTexPath;

 private:
  void Begin() override;
  void Tick() override;
  void Disabled() override { StopFingerPainting(); }
  void OnDragToolBegin() override;
  void OnDragTool() override;
  void OnDragToolEnd() override;

  void PrepareCanvas();
  void PaintAt(Vec2 screenPoint, ProgressBar bar);
  void EndStroke();
  Routine FadeCanvasOut();

  void Select();
  void Deselect();
  void FollowFinger(Vec2 screenPoint);
  void StopFingerPainting();

  Vec3 handRest_;
  Vec2 pressPosition_;
  bool fingerPaints_ = false;
  RoutineHandle fade_;
};

}  // namespace tavi
