#pragma once

#include <vector>

#include "engine/motion/particle_system.h"
#include "tools/paint/paint_tool.h"

namespace tavi {

/// A sponge: it erases those of its surfaces that are initialised, for as long as it is dragged.
class ScribbleCleanTool final : public CheckedPaintTool {
 public:
  std::vector<Ref<RenderTexturePainter>> painterCanvas;
  Ref<ParticleSystem> draggingParticle;  ///< Plays until the tool is back.

 private:
  void Disabled() override { OnDragToolEnd(); }
  void OnDragToolBegin() override;
  void OnDragTool() override;
  void OnDragToolEnd() override;
  void OnDragToolTweenOver() override;
};

/// Draws on its surfaces with whatever pen they have, which on a surface set to erase wipes a cover away. Its
/// `dragingParticle` plays while it is dragged.
class EarserTool final : public PaintTool {
 public:
  std::vector<Ref<RenderTexturePainter>> painterCanvas;

 private:
  void OnDragTool() override;
  void OnDragToolEnd() override;
};

}  // namespace tavi
