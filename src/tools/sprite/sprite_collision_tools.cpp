/*
 * Two tools that tell when a dragged sprite meets one of their target colliders. Both keep the
 * targets disabled outside a drag and have the SpriteDrag beside them report its hits by method
 * name. The first adds sounds, a shadow and events for the drag itself; the second only switches
 * tips and targets.
 */
#include "tools/sprite/sprite_collision_tools.h"

#include <algorithm>

#include "engine/scene/describe.h"
#include "tools/trimmings.h"

namespace tavi {

TAVI_COMPONENT(SpriteCollisionTriggerTool, SpriteTool) {
  TAVI_FIELDS(cols, sendHoverOnce, shadow, onBeginDrag, onEndDrag, onHover);
  TAVI_METHODS(OnToolHover, OnToolHoverOut);
}

void SpriteCollisionTriggerTool::Begin() {
  SpriteTool::Begin();
  Trimmings::Enable(cols, false);
  const Ref<SpriteDrag> drag = drager();
  drag->sendHoverEvent = true;
  // These strings must match the names listed in TAVI_METHODS above.
  drag->onHoverMethodName = "OnToolHover";
  drag->onHoverOutMethodName = "OnToolHoverOut";
  drag->OnTweenBackAction.Add(this, &SpriteCollisionTriggerTool::OnTweenBackAction);
}

void SpriteCollisionTriggerTool::Disabled() {
  // The trip home, which otherwise clears this, may not finish on a disabled tool.
  hoverSent_ = false;
  SpriteTool::Disabled();
}

void SpriteCollisionTriggerTool::OnBeginDragAction() {
  SpriteTool::OnBeginDragAction();
  Trimmings::Enable(cols, true);
  Trimmings::Show(shadow, false);
  onBeginDrag.Raise();
}

void SpriteCollisionTriggerTool::OnToolHover(const ColliderHits& hits) {
  if (hits.empty() || !hits.front() || (sendHoverOnce && hoverSent_)) return;
  const Ref<Node> first = hits.front();
  // Only the first hit counts: a target that comes second in the list, behind some other collider,
  // raises nothing.
  if (std::ranges::none_of(cols, [first](Ref<Node> target) { return target == first; })) return;
  if (sendHoverOnce) {
    Trimmings::PlayEffect(hoverSoundPath);
  } else {
    Trimmings::PlayLoop(hoverSoundPath);
  }
  // Set before the event, so that listeners can ask for the target.
  hovered_ = hits.front();
  onHover.Raise();
  hoverSent_ = true;
}

void SpriteCollisionTriggerTool::OnToolHoverOut() {
  Trimmings::StopMusic(hoverSoundPath);
  hovered_ = {};
}

void SpriteCollisionTriggerTool::OnEndDragAction() {
  SpriteTool::OnEndDragAction();
  Trimmings::Enable(cols, false);
  // Listeners of `onEndDrag` therefore find no hovered target any more.
  hovered_ = {};
  onEndDrag.Raise();
}

void SpriteCollisionTriggerTool::OnTweenBackAction() {
  Trimmings::Show(draggingTips, false);
  Trimmings::Show(shadow, true);
  // Cleared here and not at the release, so picking the tool up again on its way home does not
  // earn a second hover.
  hoverSent_ = false;
}

TAVI_COMPONENT(SpriteDragCollistionTool, Component) {
  TAVI_FIELDS(colliders, sendHoverEvtOnce, dragHideTip, draggingTips, onHoverCollisionsEvt);
  TAVI_METHODS(OnToolHover);
}

void SpriteDragCollistionTool::Begin() {
  Trimmings::Enable(colliders, false);
  const Ref<SpriteDrag> drag = drager();
  if (!drag) return;
  drag->sendHoverEvent = true;
  drag->onHoverMethodName = "OnToolHover";
  drag->OnBeginDragAction.Add(this, [this] { SetInUse(true); });
  drag->OnEndDragAction.Add(this, [this] { SetInUse(false); });
}

void SpriteDragCollistionTool::SetInUse(bool inUse) {
  Trimmings::Show(draggingTips, inUse);
  // Stays hidden after the drag, unlike the tips above.
  if (inUse) Trimmings::Show(dragHideTip, false);
  Trimmings::Enable(colliders, inUse);
}

void SpriteDragCollistionTool::OnToolHover(const ColliderHits& hits) {
  const Ref<Collider> target = FirstListed(hits, colliders);
  if (!target || (sendHoverEvtOnce && hoverSent_)) return;
  currentCollider = target;
  hoverSent_ = true;
  onHoverCollisionsEvt.Raise();
}

}  // namespace tavi
