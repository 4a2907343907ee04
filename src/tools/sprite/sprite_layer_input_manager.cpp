/*
 * Follows one touch at a time from press to lift and sends its stages by name to the nodes
 * concerned. Tick drops what the UI covers, turns the pointer into a world point and hands it to
 * Press, Move or Release, which keep the touch in touch_. That is empty between touches, and
 * disabling the component empties it too.
 */
#include "tools/sprite/sprite_layer_input_manager.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"
#include "frame/util/input_util.h"

namespace tavi {

TAVI_COMPONENT(SpriteLayerInputManager, Component) {
  TAVI_FIELDS(isCheckOnCanvas, isCheckMoveOnCanvas, layerMask, raycastCamera, messageReceiver, clickDelta,
              clickMoveValid, clickNoneMoveValid);
}

void SpriteLayerInputManager::Tick() {
  const PointerState& pointer = Input::Pointer();
  if (!touch_ && !pointer.pressed) return;
  if (!(touch_ && isCheckMoveOnCanvas) && IsOverUi()) {
    // A finger lifted over the UI ends the touch without OnUp or a click.
    if (!pointer.held) touch_.reset();
    return;
  }
  const Vec3 point = (raycastCamera ? raycastCamera : Camera::Main())->ScreenToWorld(pointer.position);
  if (pointer.pressed) Press(point);
  // Checked again because a receiver of OnDown may have disabled this component. The frame of the
  // press also sends an OnMove, if the finger is still down.
  if (touch_) pointer.held ? Move(point) : Release(point, pointer.cancelled);
}

bool SpriteLayerInputManager::IsOverUi() const { return isCheckOnCanvas && InputUtil::CheckMouseOnUI(); }

Ref<Node> SpriteLayerInputManager::NodeAt(Vec3 point) const { return Physics::Pick(point, {layerMask}); }

void SpriteLayerInputManager::Press(Vec3 point) {
  pressTime_ = Time::RealNow();
  touch_ = TouchEvent{.pressPosition = point, .position = point, .pressObject = NodeAt(point)};
  // pointerOnObject is still empty here, so Send reaches the node through pressObject.
  if (touch_->pressObject) Send("OnDown", *touch_);
}

void SpriteLayerInputManager::Move(Vec3 point) {
  touch_->detal = point - touch_->position;
  touch_->position = point;
  touch_->pointerOnObject = NodeAt(point);
  Send("OnMove", *touch_);
}

void SpriteLayerInputManager::Release(Vec3 point, bool cancelled) {
  // Taken out first, so the touch is over before any receiver hears of it.
  TouchEvent touch = *std::exchange(touch_, std::nullopt);
  touch.position = point;
  touch.pointerOnObject = NodeAt(point);
  const bool quick = !cancelled && Time::RealNow() - pressTime_ < clickDelta;
  const float leeway = touch.pressObject ? clickMoveValid : clickNoneMoveValid;
  // Two empty nodes count as equal, so a press and lift on nothing give OnClickNone. With a
  // clickDelta of 0.5, a lift after 0.4 seconds can click, and one after exactly 0.5 cannot.
  if (quick && touch.pointerOnObject == touch.pressObject && glm::distance(touch.pressPosition, point) < leeway) {
    Send(touch.pressObject ? "OnClick" : "OnClickNone", touch);
  }
  Send("OnUp", touch);
}

// The touch is passed by value, since a receiver may cause touch_ to be reset during the call.
void SpriteLayerInputManager::Send(std::string_view method, TouchEvent touch) const {
  const auto tell = [&](Ref<Node> receiver) {
    if (receiver) receiver->Send(method, touch, Receiver::Optional);
  };
  if (messageReceiver) return tell(messageReceiver);
  tell(touch.pointerOnObject);
  if (touch.pressObject != touch.pointerOnObject) tell(touch.pressObject);
}

}  // namespace tavi
