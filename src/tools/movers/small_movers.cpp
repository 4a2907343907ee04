/*
 * Small components that each steer their own node or line and share no state. Those that follow or
 * limit a position work in LateTick, so that they act on what this frame's Ticks have moved.
 */
#include "tools/movers/small_movers.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/input/input.h"
#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(MoveWithPoint, Component) {
  TAVI_FIELDS(roadRoot, during, finishToHide, num);
  TAVI_METHODS(StartMove);
}
TAVI_COMPONENT(EyeFollowMouse, Component) { TAVI_FIELDS(radiusX, radiusY, followDamp, backDamp); }
TAVI_COMPONENT(FollowMaster, Component) { TAVI_FIELDS(master); }
TAVI_COMPONENT(LimitMove, Component) { TAVI_FIELDS(leftMaxPosX, rightMaxPosX); }
TAVI_COMPONENT(LineCtrl, Component) { TAVI_FIELDS(startPos, targetPos); }

Routine MoveWithPoint::StartMove() {
  const int points = roadRoot->ChildCount();
  // The road needs at least one child, where the walk begins.
  node()->SetPosition(roadRoot->Child(0)->Position());
  for (; num < points - 1; ++num) {
    co_await Move(node(), roadRoot->Child(num + 1)->Position(), during / static_cast<float>(points))
        .SetEase(Ease::Linear);
  }
  if (!finishToHide) co_return;
  co_await Seconds(0.5f);
  node()->SetActive(false);
}

void EyeFollowMouse::Tick() {
  UpdateData();
  const PointerState& pointer = Input::Pointer();
  const Vec3 position = node()->LocalPosition();
  Vec3 aim = rest_;
  if (pointer.held) {
    const Vec3 toFinger = Camera::Main()->ScreenToWorld(pointer.position) - position;
    // A zero vector cannot be normalized, so a finger right on the eye gives no step.
    const Vec2 step = toFinger == Vec3(0) ? toFinger : glm::normalize(toFinger);
    aim = {glm::clamp(Vec2(position) + step, box_.Min(), box_.Max()), position.z};
  }
  // Clamped so that a long frame lands on the aim and not beyond: a damp of 5 over 0.3 seconds
  // would be 1.5.
  node()->SetLocalPosition(Lerp(position, aim, Clamp01((pointer.held ? followDamp : backDamp) * Time::Delta())));
}

void FollowMaster::LateTick() {
  if (master) node()->SetPosition(master->Position());
}

void LimitMove::LateTick() {
  // Only x is free: y goes back to height_ and z to 0 in every frame.
  node()->SetLocalPosition({Clamp(node()->LocalPosition().x, leftMaxPosX, rightMaxPosX), height_, 0});
}

void LineCtrl::Begin() {
  Get<LineRenderer>()->SetPosition(0, startPos->Position());
  // Sets the far end without waiting for the first Tick; the start is read once, above, and stays.
  Tick();
}

void LineCtrl::Tick() {
  if (targetPos) Get<LineRenderer>()->SetPosition(1, targetPos->Position());
}

}  // namespace tavi
