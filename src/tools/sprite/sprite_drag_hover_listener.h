#pragma once

#include <vector>

#include "engine/scene/record.h"
#include "tools/drag/miss_check.h"
#include "tools/sprite/sprite_drag.h"

namespace tavi {

/// Each event is given the dragged node, and the pairs the target's node too.
struct HoveCallBack {
  Event<Ref<Node>> OnPickEvent;
  /// On coming over a target, also straight from another; and then in every further frame over it.
  Event<Ref<Node>, Ref<Node>> OnHoverEnterEvent, OnHoverInEvent;
  /// In the first frame over no collider after a target; and in all other frames over none.
  Event<Ref<Node>, Ref<Node>> OnHoverExitEvent;
  Event<Ref<Node>> OnHoverOutEvent;
  /// At every release; then one of the other two, if it was over a target, or over no collider at all.
  Event<Ref<Node>> OnDropEvent;
  Event<Ref<Node>, Ref<Node>> OnDropInEvent;
  Event<Ref<Node>> OnDropOutEvent;

  TAVI_RECORD(OnPickEvent, OnHoverEnterEvent, OnHoverInEvent, OnHoverExitEvent, OnHoverOutEvent, OnDropEvent,
              OnDropInEvent, OnDropOutEvent)
};

/// Turns the calls of the SpriteDrag beside it, which must send them under their default names, into events about a
/// list of targets. It leaves the targets' colliders as they are, and goes on listening while it is disabled.
class SpriteDragHoverListener final : public Component {
 public:
  HoveCallBack callBack;
  std::vector<Ref<Collider>> specifiedTargets;
  /// After the drop's events: the finger let go of the sprite, which had targets left and met none of them in that
  /// drag (see MissCheck). Nor is a drag that was ended while the finger was still down a miss.
  Event<> onToolMissed;
  /// Shown while the sprite is carried. One for each target, or they are all ignored.
  std::vector<Ref<Node>> specifiedTargetIndicators;

  Ref<SpriteDrag> dragger() const { return Get<SpriteDrag>(); }
  int targetCount() const { return static_cast<int>(specifiedTargets.size()); }
  int TotalSpecifiedTargetCount() const { return totalCount_; }
  int RemovedSpecifiedTargetCount() const { return removedCount_; }
  bool IsSpecifiedTarget(Ref<Collider> collider) const;
  /// When the last drag began.
  float PickedUpAt() const { return miss_.PickedUpAt(); }

  void AddSpecifiedTarget(Ref<Collider> target, Ref<Node> indicator = {});
  void RemoveSpecifiedTarget(Ref<Collider> target, bool destory = false);
  void RemoveSpecifiedTarget(Ref<Node> target, bool destory = false);
  void HideTargetIndicator(Ref<Node> target);
  void SetIndicatorVisiable(bool visible);
  void BackPosition() { dragger()->EndDragAndBackPosition(); }
  /// Has no effect; the drag's own PauseDragState stops it.
  void StopDragState() {}

  // The drag calls these by name.
  void OnHover(const ColliderHits& hits);
  void OnHoverOut();
  void OnDrop(const ColliderHits& hits);

 private:
  struct Indicator {
    Ref<Collider> target;
    Ref<Node> node;
  };

  void Created() override;
  void Begin() override;

  std::vector<Indicator> indicators_;
  Ref<Collider> hovered_;
  MissCheck miss_;
  int totalCount_ = 0;
  int removedCount_ = 0;
};

}  // namespace tavi
