#pragma once

#include <optional>
#include <string_view>

#include "engine/graphics/camera.h"
#include "engine/scene/layers.h"

namespace tavi {

/// One touch. Its points are in the world, and its nodes are those of colliders.
struct TouchEvent {
  Vec3 pressPosition;
  Vec3 position;
  Vec3 detal;  ///< The move since the last OnMove.
  Ref<Node> pressObject;
  Ref<Node> pointerOnObject;
};

/// Follows each touch over the world's colliders, and calls by name, with a TouchEvent: OnDown (only on a collider),
/// OnMove (in every frame), OnClick or OnClickNone, and OnUp. The calls go to the node under the finger and then to
/// the one that was pressed, and none needs a receiver.
class SpriteLayerInputManager final : public Component {
 public:
  bool isCheckOnCanvas = true;      ///< A touch that starts over the UI is ignored.
  bool isCheckMoveOnCanvas = true;  ///< One that moves onto the UI is still followed.
  LayerMask layerMask = LayerMask::All();
  Ref<Camera> raycastCamera;  ///< The main one, unless another is given.
  Ref<Node> messageReceiver;  ///< When set, it alone gets the calls.
  float clickDelta = 0.5f;    ///< The longest click, in real seconds.
  /// How far the finger may stray in a click on a collider, and in one on nothing.
  float clickMoveValid = 10000, clickNoneMoveValid = 10000;

 private:
  void Tick() override;
  void Disabled() override { touch_.reset(); }

  bool IsOverUi() const;
  Ref<Node> NodeAt(Vec3 point) const;
  void Press(Vec3 point);
  void Move(Vec3 point);
  void Release(Vec3 point, bool cancelled);
  void Send(std::string_view method, TouchEvent touch) const;

  std::optional<TouchEvent> touch_;
  float pressTime_ = 0;
};

}  // namespace tavi
