/*
 * Each frame polls the pointer and takes a drag from press to release: a press on this node's
 * collider sets held_, the next frame's handler begins the drag, later frames move the target, and
 * the lift ends it. So a hold that lasts into another frame is a drag even if the finger stays
 * still. While the target is carried, lifted_ remembers the layers of what is drawn under it,
 * until RestoreSorting puts them back. A way home that takes time keeps the component disabled
 * until FinishBack.
 */
#include "tools/sprite/sprite_drag.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "frame/util/input_util.h"

namespace tavi {

static void Read(const Data& data, std::optional<SortingLayer>& layer, const Node& origin) {
  Read(data, layer.emplace(), origin);
}

TAVI_COMPONENT(SpriteDrag, Draggable) {
  TAVI_FIELDS(dragRayCastMask, dropRayCastMask, dragCheckCanvas, dragIgnoreTop, dropIgnoreBottom, moveEnable,
              touchEnable, dragSortLayerName, dragChangeOrder);
  TAVI_FIELDS(OnBeginDragAction, OnDragAction, OnEndDragAction, OnTweenBackAction);
  TAVI_METHODS(PauseDragState, ResumeDragState);
  // The name is overloaded, so the empty Overload picks the version without a position.
  type.Method<Overload<>(&Self::EndDragAndBackPosition)>("EndDragAndBackPosition");
}

void SpriteDrag::Tick() {
  const PointerState& pointer = Input::Pointer();
  // The lift is looked at before touchEnable, so a drag still ends if touchEnable is cleared in
  // the middle of it.
  if (held_ && !pointer.held) return OnPointerUpHandler();
  if (!touchEnable) return;
  if (held_) return OnPointerDragHandler(pointer.position);
  if (pointer.pressed && IsPressedAt(pointer.position)) {
    held_ = true;
    pressTime_ = Time::RealNow();
    pressPosition_ = pointer.position;
  }
}

bool SpriteDrag::IsPressedAt(Vec2 screenPoint) const {
  for (const Ref<Collider> hit : Physics::OverlapPoint(WorldPointAt(screenPoint), {dragRayCastMask})) {
    if (hit->node() == node()) return !(dragCheckCanvas && InputUtil::CheckMouseOnUI());
    // The first collider that is not on this node blocks the press; without the flag the search
    // goes on to those behind it.
    if (dragIgnoreTop) break;
  }
  return false;
}

void SpriteDrag::OnPointerBeginDrag(Vec2 screenPoint) {
  // A refusal leaves dragging_ false, so the check is asked again in every frame until it allows
  // the drag or the finger lifts.
  canDrag_ = DragValidCheckEvent.Allows();
  if (!canDrag_) return;
  OnPrevBeginDragAction.Raise(this);
  dragging_ = true;
  PickUp(screenPoint);
  if (dragChangeScale != 1) Swell(0.25f);
  LiftSorting();
  OnBeginDragAction.Raise(this);
}

void SpriteDrag::OnPointerDragHandler(Vec2 screenPoint) {
  if (paused_) return;
  if (!dragging_) OnPointerBeginDrag(screenPoint);
  if (!dragging_ || !moveEnable) return;
  Follow(WorldPointAt(screenPoint) + (isDragOriginPoint ? dragOffset : grip_));
  if (sendHoverEvent) ReportHover();
  OnDragAction.Raise(this);
}

void SpriteDrag::ReportHover() {
  const ColliderHits hits = TriggerHits();
  if (hits.empty()) return TellHoverOut();
  // Over nothing but its own collider the sprite has left its targets, so a hover-out is told as
  // well as the hover.
  const bool onlyItself = hits.size() == 1 && hits.front()->node() == node();
  TellTargets(onHoverMethodName, ThoseTold(hits));
  if (onlyItself) TellHoverOut();
  TellSelf(onHoverMethodName, hits);
}

std::span<const Ref<Collider>> SpriteDrag::ThoseTold(const ColliderHits& hits) const {
  // With three hits this is the first one if dropIgnoreBottom is set, and all three if not; no
  // hits give an empty span. The span points into the hits, which must outlive it.
  return std::span(hits).first(dropIgnoreBottom && !hits.empty() ? 1 : hits.size());
}

void SpriteDrag::OnPointerUpHandler() {
  if (paused_) return;
  held_ = false;
  // A press that never became a drag ends here without events. Clearing the flag first also keeps
  // a handler that ends the drag again from running the release twice.
  if (!std::exchange(dragging_, false)) return;
  Relax();
  const ColliderHits hits = sendHoverEvent ? TriggerHits() : ColliderHits();  // Before a back can carry it off.
  if (releaseAutoBack) {
    BackPosition();
  } else {
    MoveInDepth(-dragOffsetZ);
    RestoreSorting();
  }
  if (sendHoverEvent) {
    TellTargets(onDropMethodName, ThoseTold(hits));
    TellSelf(onDropMethodName, hits);
  }
  OnEndDragAction.Raise(this);
}

void SpriteDrag::EndDragAndBackPosition() {
  // Must come first, since OnPointerUpHandler ignores a paused drag.
  ResumeDragState();
  OnPointerUpHandler();
}

void SpriteDrag::EndDragAndBackPosition(Vec3 newPosition) {
  SetCachePosition(newPosition);
  EndDragAndBackPosition();
}

void SpriteDrag::PauseDragState() {
  if (!dragging_ || paused_) return;
  paused_ = true;
  SetEnabled(false);
  SetCanDrag(false);
}

void SpriteDrag::ResumeDragState() {
  if (!std::exchange(paused_, false)) return;
  SetEnabled(true);
  dragging_ = canDrag_ = true;
}

void SpriteDrag::GoBack(DragBackEffect effect, float during) {
  ResumeDragState();
  OnTweenStartAction.Raise(this);
  if (effect == DragBackEffect::Destroy) return Destroy(Target());
  // These effects keep the target on its lifted layer until they finish; any other puts the
  // sorting back at once.
  const bool vanishesOrFlies = Destroys(effect) || effect == DragBackEffect::TweenPosition;
  if (!vanishesOrFlies) RestoreSorting();
  // Asked before PlayBackEffect, after which the answer would be about the new back.
  const bool overtakes = PlaysBackEffect();
  const Tween back = PlayBackEffect(effect, during);
  if (!back.IsPlaying()) {
    if (overtakes) FinishBack(effect);  // In place of the back that disabled it.
    return;
  }
  SetEnabled(false);
  SetCanDrag(false);
  back.OnComplete(this, [this, effect] { FinishBack(effect); });
}

void SpriteDrag::FinishBack(DragBackEffect effect) {
  if (Destroys(effect)) {
    Destroy(Target());
  } else {
    SetEnabled(true);
    SetCanDrag(true);
    RestoreSorting();
  }
  OnTweenBackAction.Raise(this);
  // The list is swapped out before it is raised, so a handler that adds itself again waits for the
  // next back.
  std::exchange(OnTweenBackActionOnce, {}).Raise(this);
}

void SpriteDrag::LiftSorting() {
  // Undoes a lift that is still in force. Otherwise, with a dragChangeOrder of 10, an order of 3
  // would go to 13 and then 23, and the carried layer would be saved as the original.
  RestoreSorting();
  for (const Ref<Sorted> drawn : Target()->AllInChildren<Sorted>()) {
    lifted_.push_back({drawn, drawn->sortingLayer});
    drawn->sortingLayer = dragSortLayerName.value_or(drawn->sortingLayer);
    drawn->sortingOrder += dragChangeOrder;
  }
}

void SpriteDrag::RestoreSorting() {
  // Taking the list empties it, so a second call subtracts nothing. The order is undone by
  // subtraction, which keeps changes made to it meanwhile, but relies on dragChangeOrder staying
  // the same during the drag.
  for (const auto& [drawn, layer] : std::exchange(lifted_, {})) {
    if (!drawn) continue;
    drawn->sortingLayer = layer;
    drawn->sortingOrder -= dragChangeOrder;
  }
}

}  // namespace tavi
