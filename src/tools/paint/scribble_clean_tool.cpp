#include "tools/paint/scribble_clean_tool.h"

#include "engine/scene/describe.h"
#include "tools/paint/scribble_tool.h"
#include "tools/trimmings.h"

namespace tavi {
namespace {

std::vector<Ref<RenderTexturePainter>> Initialised(std::vector<Ref<RenderTexturePainter>> surfaces) {
  std::erase_if(surfaces, [](Ref<RenderTexturePainter> surface) { return !surface || !surface->isInited(); });
  return surfaces;
}

}  // namespace

TAVI_COMPONENT(ScribbleCleanTool, CheckedPaintTool) { TAVI_FIELDS(painterCanvas, draggingParticle); }
TAVI_COMPONENT(EarserTool, BaseTool) { TAVI_FIELDS(painterCanvas, dragingParticle); }

void ScribbleCleanTool::OnDragToolBegin() {
  BaseTool::OnDragToolBegin();
  Trimmings::Run(draggingParticle, true);
  for (const auto surface : Initialised(painterCanvas)) {
    GivePen(*surface);
    surface->SetErase(true);
  }
  ScribbleTool::DisableCurrentScribbleTool();
}

void ScribbleCleanTool::OnDragTool() {
  BaseTool::OnDragTool();
  for (const auto surface : Initialised(painterCanvas)) surface->Drawing(PenPoint());
  Check(PenPoint(), ProgressBar::Told);
}

void ScribbleCleanTool::OnDragToolEnd() {
  BaseTool::OnDragToolEnd();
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

void EarserTool::OnDragToolBegin() {
  BaseTool::OnDragToolBegin();
  Trimmings::Run(dragingParticle, true);
}

void EarserTool::OnDragTool() {
  BaseTool::OnDragTool();
  for (const auto surface : Initialised(painterCanvas)) surface->Drawing(PenPoint());
}

void EarserTool::OnDragToolEnd() {
  BaseTool::OnDragToolEnd();
  for (const auto surface : Initialised(painterCanvas)) surface->EndDraw();
}

void EarserTool::OnDragToolTweenOver() {
  BaseTool::OnDragToolTweenOver();
  Trimmings::Run(dragingParticle, false);
}

}  // namespace tavi
