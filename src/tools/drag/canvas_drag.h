#pragma once

#include "engine/ui/pointer_event.h"
#include "tools/drag/check_event.h"
#include "tools/drag/draggable.h"

namespace tavi {

/// Drags something on a canvas. While it is carried, the target hangs under the drag parent. The trigger is tested
/// at each move of the finger, not while it rests. `dragOffset` is in design pixels, and a `dragChangeScale` of 0
/// leaves the scale alone.
class CanvasDrag final : public Draggable, public PointerDownHandler, public PointerUpHandler, public DragHandler {
 public:
  using DragEvent = Event<Ref<CanvasDrag>, const PointerEvent*>;

  CanvasDrag() : Draggable(Space::Local, 1) {}

  LayerMask rayCastMask = LayerMask::Only(0);
  float raycastDepth = 100;
  Ref<Node> dragingParentNode;
  /// The drag parent's name, for when no node is given. With neither, the target is carried at the top of the scene.
  std::string dragingParent = "Canvas";
  /// Otherwise the drag begins once the finger has moved a little.
  bool dragOnPointerDown = true;

  DragEvent OnPrevBeginDragAction, OnBeginDragAction, OnDragAction;
  /// At a release, and at every BackPosition, where it has no pointer event.
  DragEvent OnEndDragAction;
  /// The finger let go of what it held: after the drop is told, before the target goes home or back.
  DragEvent OnReleaseAction;
  /// In each frame in which the target is still catching up with the finger.
  Event<Ref<CanvasDrag>> OnDragTargetMoveAction;
  /// Round every back effect. The last list is emptied each time.
  Event<Ref<CanvasDrag>> OnTweenStartAction, OnTweenOverAction, OnTweenOverActionOnce;
  CheckEvent<const PointerEvent&> DragValidCheckEvent, MoveValidCheckEvent;

  /// The world point that the target is heading for.
  Vec2 dragTargetWorldPos;

  /// Where the target hung before the present or the last drag.
  Ref<Node> prevParent() const { return homeParent_; }
  bool IsBacking() const { return backing_ || PlaysBackEffect(); }
  bool CanBePickedUp() const override { return IsLive() && canDrag_ && !IsBacking(); }
  void SetDefaultIndex();

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override { OnEndDrag(event); }
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 private:
  void SetUp() override;
  void Tick() override;
  Physics::Filter TriggerFilter() const override { return {rayCastMask, raycastDepth}; }
  void GoBack(DragBackEffect effect, float during) override;

  void RememberPlace();
  void FindDragParent();
  void HangUnderDragParent();
  void ReportHover();
  void ReportDrop();
  void FinishBack(DragBackEffect effect);

  Ref<Node> homeParent_;
  int homeIndex_ = 0;
  int defaultIndex_ = 0;
  bool pressAccepted_ = false;
  bool backing_ = false;  // Where no tween says so: while a back is announced, and for good after a destroying one.
};

}  // namespace tavi
