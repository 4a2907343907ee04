#include "tools/sprite/sprite_drag_hover_listener.h"

#include <algorithm>

#include "engine/scene/describe.h"
#include "tools/trimmings.h"

namespace tavi {

TAVI_COMPONENT(SpriteDragHoverListener, Component) {
  TAVI_FIELDS(callBack, specifiedTargets, specifiedTargetIndicators);
  TAVI_METHODS(OnHover, OnHoverOut, OnDrop, BackPosition, StopDragState, SetIndicatorVisiable);
}

void SpriteDragHoverListener::Created() {
  totalCount_ = targetCount();
  if (specifiedTargetIndicators.size() != specifiedTargets.size()) return;
  for (std::size_t i = 0; i < specifiedTargets.size(); ++i) {
    indicators_.push_back({specifiedTargets[i], specifiedTargetIndicators[i]});
  }
}

void SpriteDragHoverListener::Begin() {
  dragger()->OnBeginDragAction.Add(this, [this] {
    callBack.OnPickEvent.Raise(node());
    SetIndicatorVisiable(true);
  });
}

bool SpriteDragHoverListener::IsSpecifiedTarget(Ref<Collider> collider) const {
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
  std::erase(specifiedTargets, target);
  std::erase_if(indicators_, [target](const Indicator& indicator) { return indicator.target == target; });
  ++removedCount_;
  if (destory) Destroy(target);
}

void SpriteDragHoverListener::RemoveSpecifiedTarget(Ref<Node> target, bool destory) {
  if (target) RemoveSpecifiedTarget(target->Get<Collider>(), destory);
}

void SpriteDragHoverListener::HideTargetIndicator(Ref<Node> target) {
  for (const Indicator& indicator : std::vector(indicators_)) {
    if (Ref<Node>(indicator.target) == target) Trimmings::Show(indicator.node, false);
  }
}

void SpriteDragHoverListener::SetIndicatorVisiable(bool visible) {
  for (const Indicator& indicator : std::vector(indicators_)) {
    if (IsSpecifiedTarget(indicator.target)) Trimmings::Show(indicator.node, visible);
  }
}

void SpriteDragHoverListener::OnHover(const ColliderHits& hits) {
  const Ref<Collider> target = FirstListed(hits, specifiedTargets);
  if (!target) return;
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

void SpriteDragHoverListener::OnDrop(const ColliderHits& hits) {
  hovered_ = {};
  callBack.OnDropEvent.Raise(node());
  SetIndicatorVisiable(false);
  if (const Ref<Collider> target = FirstListed(hits, specifiedTargets)) {
    callBack.OnDropInEvent.Raise(node(), target);
  } else if (hits.empty()) {
    callBack.OnDropOutEvent.Raise(node());
  }
}

}  // namespace tavi
