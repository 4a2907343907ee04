/*
 * Draws each drag point on every surface and on the checker beside it, then either reports the
 * mean progress or, once all surfaces have reached the rate, retires the tool and completes.
 */
#include "tools/paint/sprite_scribble_tool.h"

#include "engine/scene/describe.h"
#include "tools/paint/paint_complete_checker.h"

namespace tavi {

TAVI_COMPONENT(SpriteScribbleTool, SpriteRubTool) { TAVI_FIELDS(painters, checkOverRate, usedSprite); }

void SpriteScribbleTool::OnBeginDragAction() {
  SpriteRubTool::OnBeginDragAction();
  ShowSprite(usedSprite);
}

void SpriteScribbleTool::OnDragAction() {
  const Vec2 point = ScreenPointOf(drager()->TriggerPoint());
  float sum = 0;
  // Without painters this stays true, so the first move completes and the division below is not
  // reached.
  bool allCovered = true;
  for (const auto painter : painters) {
    const Ref<PaintCompleteChecker> checker = painter->Get<PaintCompleteChecker>();
    painter->Drawing(point);
    checker->Drawing(point);
    sum += checker->Progress();
    allCovered &= checker->Progress() >= checkOverRate;
  }
  // At a rate of 0.9, surfaces at 0.5 and 0.7 report 0.1 + 0.6 = 0.7.
  if (!allCovered) return onProgress(1 - checkOverRate + sum / painters.size());
  Retire();
  node()->SetLocalScale(1);
  onComplete();
}

void SpriteScribbleTool::OnEndDragAction() {
  SpriteRubTool::OnEndDragAction();
  ShowDefaultSprite();
  for (const auto painter : painters) {
    painter->EndDraw();
    painter->Get<PaintCompleteChecker>()->EndDraw();
  }
}

}  // namespace tavi
