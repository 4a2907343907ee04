/*
 * Watches a dragged target against a zone from its first move to the end of the drag: the drag's
 * events switch the check and the zone's collider, and LateTick calls the subclass in a frame that
 * finds the target outside.
 */
#include "tools/drag/drag_zone.h"

#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(DragZone, Component) { TAVI_FIELDS(Dragzone); }
TAVI_COMPONENT(CanvasDragTool, DragZone) {}
TAVI_COMPONENT(CanvasDragDisAppearTool, DragZone) { TAVI_FIELDS(isAlive); }

void DragZone::Begin() {
  drag_ = Get<CanvasDrag>();
  SetWatching(false);
  drag_->OnDragTargetMoveAction.Add(this, [this] { SetWatching(true); });
  drag_->OnEndDragAction.Add(this, [this] { SetWatching(false); });
}

void DragZone::SetWatching(bool watching) {
  watching_ = watching;
  if (Dragzone) Dragzone->SetEnabled(watching);
}

void DragZone::LateTick() {
  if (watching_ && drag_ && Dragzone && !Dragzone->Bounds().Contains(drag_->Target()->Position())) OnOutside(*drag_);
}

void CanvasDragTool::OnOutside(CanvasDrag& drag) {
  node()->SetPosition(drag.Target()->Position());
  KeepInside(node(), *Dragzone);
}

void CanvasDragDisAppearTool::OnOutside(CanvasDrag& drag) {
  // The first exit clears isAlive, so later ones do nothing until it is set again.
  if (std::exchange(isAlive, false)) drag.SetEnabled(false);
}

}  // namespace tavi
