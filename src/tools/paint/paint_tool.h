#pragma once

#include <string>

#include "tools/drag/collision_trigger_tool.h"
#include "tools/paint/paint_complete_checker.h"
#include "tools/paint/render_texture_painter.h"

namespace tavi {

/// A tool on a canvas that paints with the trigger point of its drag. It paints wherever it is drawn, and, as every
/// trigger tool does, tells of each move over one of its targets (`onHoverCollisionsEvt`) and over nothing
/// (`onHoverOutCollisionsEvt`): a pen with no targets tells only of the latter.
class PaintTool : public CollisionTriggerTool {
 protected:
  bool CanMiss() const override { return false; }
  Vec2 PenPoint() const { return ScreenPointOf(drager()->TriggerPoint()); }
  /// `texture`, or else the page's preloaded one of that path; null with neither. A path that was not preloaded logs
  /// an error.
  static TexturePtr Picture(const TexturePtr& texture, const std::string& path);
};

/// A painting tool that brings its own pen and, given a checker, knows when the work is done.
class CheckedPaintTool : public PaintTool {
 public:
  TexturePtr penTex;  ///< Null leaves the surface its own.
  float penScale = 1;
  Ref<PaintCompleteChecker> check;
  float completeRate = 0.9f;

  /// When the checker's progress has gone beyond `completeRate`, and then not until `m_SendComplete` is cleared.
  Event<> OnCheckComplete;
  bool m_SendComplete = false;

 protected:
  enum class ProgressBar { Silent, Told };

  void GivePen(RenderTexturePainter& surface) const;
  void Check(Vec2 screenPoint, ProgressBar bar);
  void EndCheck() const;
};

}  // namespace tavi
