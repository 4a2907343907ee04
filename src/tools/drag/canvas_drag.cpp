/*
 * Turns pointer events into a carried node. A press or a begun drag picks the target up, each
 * accepted move only sets the world point to head for, and Tick eases the target toward it frame
 * by frame. A release relaxes the pose, tells the drop, and then either starts a back effect or
 * hangs the target in its old place. held_ lasts from pick-up to release, while dragging_ begins
 * with the first accepted move.
 */
#include "tools/drag/canvas_drag.h"

#include "engine/scene/describe.h"

namespace tavi {
namespace {

constexpr float kSwellSeconds = 0.4f;
constexpr float kArrivedDistance = 0.001f;

}  // namespace

TAVI_COMPONENT(CanvasDrag, Draggable) {
  TAVI_FIELDS(rayCastMask, raycastDepth, dragingParentNode, dragingParent, dragOnPointerDown);
}

void CanvasDrag::SetUp() {
  Draggable::SetUp();
  RememberPlace();
  defaultIndex_ = homeIndex_;
  FindDragParent();
}

void CanvasDrag::SetDefaultIndex() {
  if (dragTarget) dragTarget->SetSiblingIndex(defaultIndex_);
}

void CanvasDrag::RememberPlace() {
  homeParent_ = Target()->Parent();
  homeIndex_ = Target()->SiblingIndex();
}

void CanvasDrag::FindDragParent() {
  if (!dragingParentNode && !dragingParent.empty()) dragingParentNode = Node::FindByName(dragingParent);
}

void CanvasDrag::HangUnderDragParent() {
  FindDragParent();
  Target()->SetParent(dragingParentNode);
}

void CanvasDrag::OnPointerDown(PointerEvent& event) {
  if (!dragOnPointerDown) return;
  pressAccepted_ = !IsBacking() && DragValidCheckEvent.Allows(event);
  if (!pressAccepted_) return;
  OnBeginDrag(event);
  event.dragging = true;
  OnDrag(event);
}

void CanvasDrag::OnBeginDrag(PointerEvent& event) {
  if (held_ || !CanBePickedUp() || (dragOnPointerDown && !pressAccepted_)) return;
  if (!DragValidCheckEvent.Allows(event)) return;
  OnPrevBeginDragAction.Raise(this, &event);
  held_ = true;
  PickUp(event.position);
  if (dragChangeScale != 0) Swell(kSwellSeconds);
  // The place is read before the target is rehung, or the drag parent would become its home.
  RememberPlace();
  HangUnderDragParent();
  OnBeginDragAction.Raise(this, &event);
}

void CanvasDrag::OnDrag(PointerEvent& event) {
  if (!held_) return;
  HangUnderDragParent();
  if (!MoveValidCheckEvent.Allows(event)) return;
  dragging_ = true;
  // grip_ keeps the target from jumping to the finger: picked up at x 2 by a finger at 1.5, it
  // aims for 3.5 once the finger is at 3.
  dragTargetWorldPos =
      WorldPointAt(event.position) + (isDragOriginPoint ? Vec2() : grip_) + dragOffset / kPixelsPerUnit;
  if (sendHoverEvent) ReportHover();
  OnDragAction.Raise(this, &event);
}

void CanvasDrag::Tick() {
  if (!dragging_) return;
  Follow(dragTargetWorldPos);
  if (glm::distance(Vec2(Target()->Position()), dragTargetWorldPos) > kArrivedDistance) {
    OnDragTargetMoveAction.Raise(this);
  }
}

void CanvasDrag::OnEndDrag(PointerEvent& event) {
  if (!held_) return;
  // Cleared before the events, so a handler that ends the drag again finds nothing held.
  pressAccepted_ = held_ = dragging_ = false;
  Relax();
  if (sendHoverEvent) ReportDrop();
  OnReleaseAction.Raise(this, &event);
  // GoBack raises OnEndDragAction itself, so returning here keeps it to one for each release.
  if (releaseAutoBack) return BackPosition();
  MoveInDepth(-dragOffsetZ);
  Target()->SetParent(homeParent_);
  Target()->SetSiblingIndex(homeIndex_);
  OnEndDragAction.Raise(this, &event);
}

void CanvasDrag::ReportHover() {
  const ColliderHits hits = TriggerHits();
  if (hits.empty()) return TellHoverOut();
  TellTargets(onHoverMethodName, hits);
  TellSelf(onHoverMethodName, hits);
}

void CanvasDrag::ReportDrop() {
  const ColliderHits hits = TriggerHits();
  if (hits.empty()) return;
  TellTargets(onDropMethodName, hits);
  TellSelf(onDropMethodName, hits);
}

void CanvasDrag::GoBack(DragBackEffect effect, float during) {
  // Refuses a pick-up from the handlers raised below, when no tween is running yet.
  backing_ = true;
  held_ = dragging_ = false;
  OnTweenStartAction.Raise(this);
  OnEndDragAction.Raise(this, nullptr);
  if (!Destroys(effect)) Target()->SetParent(homeParent_);
  backing_ = Destroys(effect);
  const Tween back = PlayBackEffect(effect, during);
  if (!back.IsPlaying()) return FinishBack(effect);
  back.OnComplete(this, [this, effect] { FinishBack(effect); });
}

void CanvasDrag::FinishBack(DragBackEffect effect) {
  Destroys(effect) ? Destroy(Target()) : Target()->SetSiblingIndex(homeIndex_);
  OnTweenOverAction.Raise(this);
  // The list is emptied before it is raised, so a handler that adds itself again waits for the
  // next back.
  std::exchange(OnTweenOverActionOnce, {}).Raise(this);
}

}  // namespace tavi
