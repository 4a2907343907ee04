#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/drawable.h"
#include "tools/drag/check_event.h"
#include "tools/drag/draggable.h"

namespace tavi {

/// Drags something in the world by the collider on this node. The trigger is tested in every frame of the drag.
/// `dragOffset` is in world units and counts only with `isDragOriginPoint`. It is disabled while it tweens home, and
/// enabled on arrival. To refuse new drags, disable it or clear `touchEnable`: a press sets `canDrag` again.
class SpriteDrag final : public Draggable {
 public:
  using DragEvent = Event<Ref<SpriteDrag>>;

  SpriteDrag() : Draggable(Space::World, 0.5f) {}

  LayerMask dragRayCastMask = LayerMask::All();  ///< For the press.
  LayerMask dropRayCastMask = LayerMask::All();  ///< For the trigger.
  bool dragCheckCanvas = true;                   ///< A press over the UI is ignored.
  bool dragIgnoreTop = true;                     ///< So is one on a collider in front.
  bool dropIgnoreBottom = true;                  ///< Only the first hit is told of a hover or a drop.
  bool moveEnable = true;                        ///< Without it the target is lifted but stays where it is.
  bool touchEnable = true;

  // Where everything under the target is drawn while it is carried.
  std::optional<SortingLayer> dragSortLayerName;
  int dragChangeOrder = 0;

  DragEvent OnPrevBeginDragAction, OnBeginDragAction, OnDragAction;
  /// At a release, never from BackPosition.
  DragEvent OnEndDragAction;
  DragEvent OnTweenStartAction;
  /// After a back effect that takes time. The second list is emptied each time.
  DragEvent OnTweenBackAction, OnTweenBackActionOnce;
  CheckEvent<> DragValidCheckEvent;

  bool CanBePickedUp() const override { return IsLive() && touchEnable; }
  /// In real seconds, and on the screen.
  float mouseDownTime() const { return pressTime_; }
  Vec2 mousePressPosition() const { return pressPosition_; }

  /// Home: a world position and a local scale.
  Vec3 cachePosition() const { return home_.position; }
  Vec3 cacheScale() const { return home_.scale; }
  void SetCachePosition(Vec3 position) { home_.position = position; }
  void SetCacheScale(Vec3 scale) { home_.scale = scale; }

  /// As if the finger had lifted.
  void EndDragAndBackPosition();
  void EndDragAndBackPosition(Vec3 newPosition);
  /// Freezes a drag, with the target still lifted, until it is resumed, ended or sent back.
  void PauseDragState();
  /// The next press on it carries on with the old drag.
  void ResumeDragState();

 private:
  struct Lifted {
    Ref<Sorted> drawn;
    SortingLayer layer;
  };

  void Tick() override;
  Physics::Filter TriggerFilter() const override { return {dropRayCastMask, 100}; }
  void GoBack(DragBackEffect effect, float during) override;

  bool IsPressedAt(Vec2 screenPoint) const;
  void OnPointerBeginDrag(Vec2 screenPoint);
  void OnPointerDragHandler(Vec2 screenPoint);
  void OnPointerUpHandler();
  void ReportHover();
  std::span<const Ref<Collider>> ThoseTold(const ColliderHits& hits) const;
  void FinishBack(DragBackEffect effect);
  void LiftSorting();
  void RestoreSorting();

  bool paused_ = false;
  float pressTime_ = 0;
  Vec2 pressPosition_;
  std::vector<Lifted> lifted_;
};

}  // namespace tavi
