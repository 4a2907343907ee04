/*
 * Two dragged tools that pass the pen's point to a list of surfaces at each move. The sponge
 * switches its surfaces to erasing at pick-up, measures progress as it goes and switches them back
 * at the end; the other leaves the pen and mode alone.
 */
#include "tools/paint/scribble_clean_tool.h"

#include "engine/scene/describe.h"
#include "tools/paint/scribble_tool.h"
#include "tools/trimmings.h"

namespace tavi {
namespace {

// Works on a copy, so the tool's own list keeps its surfaces that are not ready yet.
std::vector<Ref<RenderTexturePainter>> Initialised(std::vector<Ref<RenderTexturePainter>> surfaces) {
  std::erase_if(surfaces, [](Ref<RenderTexturePainter> surface) { return !surface || !surface->isInited(); });
  return surfaces;
}

}  // namespace

TAVI_COMPONENT(ScribbleCleanTool, CheckedPaintTool) { TAVI_FIELDS(painterCanvas, draggingParticle); }
TAVI_COMPONENT(EarserTool, CollisionTriggerTool) { TAVI_FIELDS(painterCanvas); }

void ScribbleCleanTool::OnDragToolBegin() {
  CollisionTriggerTool::OnDragToolBegin();
  Trimmings::Run(draggingParticle, true);
  for (const auto surface : Initialised(painterCanvas)) {
    GivePen(*surface);
    surface->SetErase(true);
  }
  // A finger-painting tool that stayed selected would go on painting under the same finger.
  ScribbleTool::DisableCurrentScribbleTool();
}

void ScribbleCleanTool::OnDragTool() {
  BaseTool::OnDragTool();
  for (const auto surface : Initialised(painterCanvas)) surface->Drawing(PenPoint());
  Check(PenPoint(), ProgressBar::Told);
}

// Disabling the tool also leads here, so this can run without a drag before it.
void ScribbleCleanTool::OnDragToolEnd() {
  CollisionTriggerTool::OnDragToolEnd();
  for (const auto surface : Initialised(painterCanvas)) {
    surface->EndDraw();
    surface->SetErase(false);
  }
  EndCheck();
}

void ScribbleCleanTool::OnDragToolTweenOver() {
  BaseTool::OnDragToolTweenOver();
  Trimmings::Run(draggingParticle, false);
}

void EarserTool::OnDragTool() {
  BaseTool::OnDragTool();
  for (const auto surface : Initialised(painterCanvas)) surface->Drawing(PenPoint());
}

void EarserTool::OnDragToolEnd() {
  CollisionTriggerTool::OnDragToolEnd();
  for (const auto surface : Initialised(painterCanvas)) surface->EndDraw();
}

}  // namespace tavi
