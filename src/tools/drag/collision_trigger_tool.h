#pragma once

#include <vector>

#include "engine/motion/particle_system.h"
#include "tools/drag/base_tool.h"
#include "tools/drag/miss_check.h"

namespace tavi {

/// What becomes of a target that a tool is done with: it stays in the scene, or it goes.
enum class TargetRemoval : bool { Keep, Destroy };

/// A tool that acts on targets: soap on a baby, tweezers on a gem. Its live targets are enabled only while it is
/// dragged. A removed target keeps its enabled state, and its arrow is no longer among the dragging tips.
class CollisionTriggerTool : public BaseTool {
 public:
  /// The targets as they were given. Removing one leaves it in its place here.
  std::vector<Ref<Collider>> colliders;
  /// When set, the targets are the colliders on and under it at the first frame.
  Ref<Node> collidersContainer;
  bool sendHoverEvtOnce = false;  ///< One hover event in each drag.
  Ref<ParticleSystem> dragingParticle, hoverParticle;

  /// At every move over a live target; and at every move over no collider at all.
  Event<> onHoverCollisionsEvt, onHoverOutCollisionsEvt;
  /// The finger let go of the tool, which had targets left and met none of them in that drag: see MissCheck. Nor is a
  /// drag that was taken out of the finger a miss, or one that a bar scrolled instead.
  Event<> onToolMissed;
  static constexpr float kTapReach = MissCheck::kTapReach;

  /// The target of the last hover. It stays until it is removed as the current one.
  Ref<Collider> currentCollider;

  std::vector<Ref<Collider>> LiveTargets() const;
  int targetColliderCount() const { return static_cast<int>(LiveTargets().size()); }
  /// Counts the removed ones too.
  int totalColliderCount() const { return totalCount_; }
  /// When the last drag began.
  float PickedUpAt() const { return miss_.PickedUpAt(); }

  /// `colliders` becomes the live targets. The indicator joins the dragging tips.
  void AddCollider(Ref<Collider> col, Ref<Node> indicator = {});

  // The callback runs if no live target is left. Without a current target, the "Current" forms do nothing.

  void RemoveCurrentCollider(Callback<> completeCallBack = {}, TargetRemoval destory = TargetRemoval::Keep);
  void RemoveTargetCollider(Ref<Collider> col, Callback<> completeCallBack = {},
                            TargetRemoval destory = TargetRemoval::Keep);
  /// Until ResetTempRemoveTarget.
  void TempRemoveCurrentCollider(Callback<> completeCallBack = {});
  void TempRemoveTargetCollider(Ref<Collider> col, Callback<> completeCallBack = {});
  void ResetTempRemoveTarget();
  void ClearAllTargets();

  void ResetStatus() override;

  // The drag calls these by name.
  virtual void OnToolHover(const ColliderHits& hoverObjs);
  virtual void OnToolHoverOut();

 protected:
  void Begin() override;
  void OnDragToolBegin() override;
  void OnDragToolEnd() override;
  /// Whether letting go with nothing finished is a miss. A pen's every stroke is its work.
  virtual bool CanMiss() const { return true; }

 private:
  void OnReleased(Ref<CanvasDrag> drag, const PointerEvent* release);
  /// Takes a target out of the live ones, and its arrow out of the tips.
  void Retire(Ref<Collider> col);

  std::vector<Ref<Collider>> live_, resting_;
  int totalCount_ = 0;
  bool hoverSent_ = false;
  MissCheck miss_;  // Of the present or the last drag.
};

}  // namespace tavi
