/*
 * Keeps the colliders that a dragged tool can act on, and turns the drag's hover reports into tool
 * events. Begin names the methods for the CanvasDrag to call and switches the targets off; a
 * pick-up switches them on, and the end of the drag off again. Removal takes a target out of
 * live_, and a temporary one waits in resting_ until it is brought back. After Begin, hits,
 * switching and the number of targets left all go by live_, not by the public colliders.
 */
#include "tools/drag/collision_trigger_tool.h"

#include <algorithm>

#include "engine/scene/describe.h"
#include "tools/trimmings.h"

namespace tavi {
namespace {

Ref<Node> ArrowOf(Ref<Collider> target) { return target ? target->node()->Find("Arrow") : nullptr; }

}  // namespace

TAVI_COMPONENT(CollisionTriggerTool, BaseTool) {
  TAVI_FIELDS(colliders, collidersContainer, sendHoverEvtOnce, dragingParticle, hoverParticle, onHoverCollisionsEvt,
              onHoverOutCollisionsEvt, onToolMissed);
  TAVI_METHODS(OnToolHover, OnToolHoverOut, ResetTempRemoveTarget, ClearAllTargets);
}

void CollisionTriggerTool::Begin() {
  BaseTool::Begin();
  if (const Ref<CanvasDrag> drag = drager()) {
    drag->sendHoverEvent = true;
    drag->onHoverMethodName = "OnToolHover";
    drag->onHoverOutMethodName = "OnToolHoverOut";
    drag->OnReleaseAction.Add(this, &CollisionTriggerTool::OnReleased);
  }
  if (collidersContainer) colliders = collidersContainer->AllInChildren<Collider>();
  live_ = colliders;
  totalCount_ = targetColliderCount();
  Trimmings::Enable(live_, false);
}

void CollisionTriggerTool::OnDragToolBegin() {
  BaseTool::OnDragToolBegin();
  Trimmings::Enable(live_, true);
  Trimmings::Run(dragingParticle, true);
  hoverSent_ = false;
  miss_.PickedUp(!LiveTargets().empty());
}

void CollisionTriggerTool::OnReleased(Ref<CanvasDrag>, const PointerEvent* release) {
  const bool tapped = release && MissCheck::IsTap(release->pressPosition, release->position);
  // The drop has been told by now, so a target that its handlers removed no longer counts as left.
  if (CanMiss() && miss_.IsMiss(!LiveTargets().empty(), tapped)) onToolMissed.Raise();
}

void CollisionTriggerTool::OnToolHover(const ColliderHits& hoverObjs) {
  const Ref<Collider> target = FirstListed(hoverObjs, live_);
  if (target) miss_.Met();
  // A repeated hover still counts as a meeting, but with sendHoverEvtOnce it stops here, so
  // currentCollider stays on the first live target hit in the drag.
  if (!target || (sendHoverEvtOnce && hoverSent_)) return;
  currentCollider = target;
  if (hoverParticle && !hoverParticle->IsPlaying()) hoverParticle->Play();
  hoverSent_ = true;
  onHoverCollisionsEvt.Raise();
}

void CollisionTriggerTool::OnToolHoverOut() {
  onHoverOutCollisionsEvt.Raise();
  Trimmings::Run(hoverParticle, false);
}

void CollisionTriggerTool::OnDragToolEnd() {
  BaseTool::OnDragToolEnd();
  Trimmings::Enable(live_, false);
  Trimmings::Run(dragingParticle, false);
  Trimmings::Run(hoverParticle, false);
}

void CollisionTriggerTool::ResetStatus() {
  if (!keepStatus) Trimmings::Enable(live_, false);
  hoverSent_ = false;
}

std::vector<Ref<Collider>> CollisionTriggerTool::LiveTargets() const {
  std::vector<Ref<Collider>> targets = live_;
  std::erase(targets, nullptr);
  return targets;
}

void CollisionTriggerTool::AddCollider(Ref<Collider> col, Ref<Node> indicator) {
  live_.push_back(col);
  colliders = live_;
  // Removal never lowers this: three targets, one removed and one added, give three live and a
  // total of four.
  ++totalCount_;
  if (indicator) draggingTips.push_back(indicator);
}

void CollisionTriggerTool::Retire(Ref<Collider> col) {
  if (std::erase(live_, col) > 0) miss_.Finished();
  std::erase(draggingTips, ArrowOf(col));
}

void CollisionTriggerTool::RemoveCurrentCollider(Callback<> completeCallBack, TargetRemoval destory) {
  if (!currentCollider) return;
  RemoveTargetCollider(currentCollider, std::move(completeCallBack), destory);
  // Cleared only after the callback, which can therefore still read a current target that was
  // kept.
  currentCollider = {};
}

void CollisionTriggerTool::RemoveTargetCollider(Ref<Collider> col, Callback<> completeCallBack, TargetRemoval destory) {
  Retire(col);
  // Removed for good, even if it was resting, so ResetTempRemoveTarget cannot bring it back.
  std::erase(resting_, col);
  if (destory == TargetRemoval::Destroy) Destroy(col);
  if (targetColliderCount() == 0) completeCallBack();
}

void CollisionTriggerTool::TempRemoveCurrentCollider(Callback<> completeCallBack) {
  if (!currentCollider) return;
  TempRemoveTargetCollider(currentCollider, std::move(completeCallBack));
  currentCollider = {};
}

void CollisionTriggerTool::TempRemoveTargetCollider(Ref<Collider> col, Callback<> completeCallBack) {
  // Only a live target is put to rest, so a second call does not list it twice.
  if (std::ranges::count(live_, col)) resting_.push_back(col);
  Retire(col);
  // Resting targets do not count: with two targets, resting both in turn runs the second call's
  // callback.
  if (targetColliderCount() == 0) completeCallBack();
}

void CollisionTriggerTool::ResetTempRemoveTarget() {
  for (const Ref<Collider> target : std::exchange(resting_, {})) {
    // The total stays as it is, since putting the target to rest did not lower it.
    live_.push_back(target);
    if (const Ref<Node> arrow = ArrowOf(target)) draggingTips.push_back(arrow);
  }
}

void CollisionTriggerTool::ClearAllTargets() {
  colliders.clear();
  live_.clear();
  draggingTips.clear();
  totalCount_ = 0;
}

}  // namespace tavi
