/*
 * Compares what the dragged sprite touches with a list of target colliders and raises the matching
 * events. SpriteDrag calls OnHover or OnHoverOut while it moves and OnDrop at the release. Between
 * those calls hovered_ keeps the last target met, which tells entering from staying, and miss_
 * keeps whether the drag met any, which OnDrop judges at its end. Indicators are kept as pairs
 * with their targets, apart from the public list.
 */
#include "tools/sprite/sprite_drag_hover_listener.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "tools/trimmings.h"

namespace tavi {

TAVI_COMPONENT(SpriteDragHoverListener, Component) {
  TAVI_FIELDS(callBack, specifiedTargets, specifiedTargetIndicators, onToolMissed);
  TAVI_METHODS(OnHover, OnHoverOut, OnDrop, BackPosition, StopDragState, SetIndicatorVisiable);
}

void SpriteDragHoverListener::Created() {
  totalCount_ = targetCount();
  // Pairs are made by index, so three targets with two indicators get no pairs at all.
  if (specifiedTargetIndicators.size() != specifiedTargets.size()) return;
  for (std::size_t i = 0; i < specifiedTargets.size(); ++i) {
    indicators_.push_back({specifiedTargets[i], specifiedTargetIndicators[i]});
  }
}

void SpriteDragHoverListener::Begin() {
  dragger()->OnBeginDragAction.Add(this, [this] {
    miss_.PickedUp(!specifiedTargets.empty());
    callBack.OnPickEvent.Raise(node());
    SetIndicatorVisiable(true);
  });
}

bool SpriteDragHoverListener::IsSpecifiedTarget(Ref<Collider> collider) const {
  // A null collider is no target, even if the list holds an empty entry.
  return collider && std::ranges::count(specifiedTargets, collider);
}

void SpriteDragHoverListener::AddSpecifiedTarget(Ref<Collider> target, Ref<Node> indicator) {
  if (!target) return;
  specifiedTargets.push_back(target);
  ++totalCount_;
  if (indicator) indicators_.push_back({target, indicator});
}

void SpriteDragHoverListener::RemoveSpecifiedTarget(Ref<Collider> target, bool destory) {
  if (!target) return;
  // Erases every copy of the target; miss_ hears of it only if there was one.
  if (std::erase(specifiedTargets, target) > 0) miss_.Finished();
  std::erase_if(indicators_, [target](const Indicator& indicator) { return indicator.target == target; });
  ++removedCount_;
  if (destory) Destroy(target);
}

void SpriteDragHoverListener::RemoveSpecifiedTarget(Ref<Node> target, bool destory) {
  if (target) RemoveSpecifiedTarget(target->Get<Collider>(), destory);
}

void SpriteDragHoverListener::HideTargetIndicator(Ref<Node> target) {
  // Goes through a copy, so that indicators_ may change while nodes are shown or hidden.
  for (const Indicator& indicator : std::vector(indicators_)) {
    if (Ref<Node>(indicator.target) == target) Trimmings::Show(indicator.node, false);
  }
}

void SpriteDragHoverListener::SetIndicatorVisiable(bool visible) {
  for (const Indicator& indicator : std::vector(indicators_)) {
    // Passes over pairs whose target was taken out of the public list directly.
    if (IsSpecifiedTarget(indicator.target)) Trimmings::Show(indicator.node, visible);
  }
}

void SpriteDragHoverListener::OnHover(const ColliderHits& hits) {
  // Hits without a listed target leave hovered_ alone, so coming back to the same target raises
  // OnHoverInEvent and not a second enter.
  const Ref<Collider> target = FirstListed(hits, specifiedTargets);
  if (!target) return;
  miss_.Met();
  // Two frames over A and one over B raise enter A, in A, enter B, with no exit for A.
  const bool entered = std::exchange(hovered_, target) != target;
  (entered ? callBack.OnHoverEnterEvent : callBack.OnHoverInEvent).Raise(node(), target);
}

void SpriteDragHoverListener::OnHoverOut() {
  if (const Ref<Collider> left = std::exchange(hovered_, {})) {
    callBack.OnHoverExitEvent.Raise(node(), left);
  } else {
    callBack.OnHoverOutEvent.Raise(node());
  }
}

// With releaseAutoBack the drag has already called BackPosition by now, so the hits, taken
// earlier, tell where the sprite was let go, and its present position may not. OnEndDragAction
// comes after this.
void SpriteDragHoverListener::OnDrop(const ColliderHits& hits) {
  // Forgotten without an exit event, so the next drag enters the same target afresh.
  hovered_ = {};
  const PointerState& finger = Input::Pointer();
  const bool tapped = MissCheck::IsTap(dragger()->mousePressPosition(), finger.position);
  callBack.OnDropEvent.Raise(node());
  SetIndicatorVisiable(false);
  if (const Ref<Collider> target = FirstListed(hits, specifiedTargets)) {
    miss_.Met();
    callBack.OnDropInEvent.Raise(node(), target);
  } else if (hits.empty()) {
    callBack.OnDropOutEvent.Raise(node());
  }
  // Last, so that a drop that its events praised is no miss.
  if (!finger.held && miss_.IsMiss(!specifiedTargets.empty(), tapped)) onToolMissed.Raise();
}

}  // namespace tavi
