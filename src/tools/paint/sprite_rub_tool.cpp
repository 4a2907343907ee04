/*
 * The common part of tools that rub a sprite over an area. Begin hooks the tool up to the events
 * of the drag beside it; the subclasses do the work at each move and call Retire when it is done.
 */
#include "tools/paint/sprite_rub_tool.h"

#include "engine/scene/describe.h"
#include "tools/trimmings.h"

namespace tavi {

TAVI_COMPONENT(SpriteRubTool, Component) {
  TAVI_FIELDS(tip, draggingTip, startDragSoundPath, dragingToolSoundPath, startDragSoundTipPath);
}

void SpriteRubTool::Begin() {
  const Ref<SpriteDrag> drag = drager();
  drag->OnBeginDragAction.Add(this, &SpriteRubTool::OnBeginDragAction);
  drag->OnDragAction.Add(this, &SpriteRubTool::OnDragAction);
  drag->OnEndDragAction.Add(this, &SpriteRubTool::OnEndDragAction);
  drag->OnTweenBackAction.Add(this, &SpriteRubTool::OnTweenBackAction);
  drag->onInterrupted.Add(this, &SpriteRubTool::StopLoop);
  renderer_ = drag->Target()->Get<SpriteRenderer>();
  // ShowDefaultSprite returns to the look the renderer has at this moment.
  if (renderer_) defaultSprite_ = renderer_->sprite;
}

void SpriteRubTool::OnBeginDragAction() {
  Trimmings::Show(tip, false);
  Trimmings::Show(draggingTip, true);
  Trimmings::PlayEffect(startDragSoundPath);
  // The loop is stopped when a drag ends, so it must not start once the tool is no longer held.
  if (drager()->IsHeld()) Trimmings::PlayLoop(dragingToolSoundPath);
  Trimmings::PlayOnce(startDragSoundTipPath);
}

void SpriteRubTool::ShowSprite(const SpritePtr& sprite) const {
  if (renderer_ && sprite) renderer_->sprite = sprite;
}

void SpriteRubTool::Retire() {
  const Ref<SpriteDrag> drag = drager();
  drag->touchEnable = false;
  // The running drag is brought to its end before new ones are refused.
  drag->EndDragAndBackPosition();
  drag->SetCanDrag(false);
  Trimmings::Show(draggingTip, false);
}

void SpriteRubTool::StopLoop() const { Trimmings::StopMusic(dragingToolSoundPath); }

}  // namespace tavi
