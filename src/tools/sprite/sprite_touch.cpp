/*
 * Turns presses and lifts on a collider into down, click and up events, and scales a node while it
 * is pressed. SpriteTap polls the pointer itself, with down_ and pressTime_ carrying a press over
 * to its release; its two subclasses differ only in whether a late release counts.
 * SpriteTouchScale listens to the collider's own events instead.
 */
#include "tools/sprite/sprite_touch.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/motion/tweens.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"
#include "frame/util/input_util.h"

namespace tavi {
namespace {

constexpr float kLongestClick = 0.5f;

}  // namespace

TAVI_COMPONENT(SpriteTap, Component) {
  TAVI_FIELDS(layerMask, checkOnCanvas, onDown, onClick, onUp);
  TAVI_METHODS(SetTouchEnable);
}
TAVI_COMPONENT(SpriteTouch, SpriteTap) {}
TAVI_COMPONENT(SpriteTouchIcon, SpriteTap) {}
TAVI_COMPONENT(SpriteTouchScale, Component) { TAVI_FIELDS(scale, during, baseScale); }

bool SpriteTap::touchEnable() const {
  const Ref<Collider> collider = Get<Collider>();
  return collider && collider->IsEnabled();
}

bool SpriteTap::CanBeTappedAt(Vec2 screenPoint) const { return IsLive() && IsFirstAt(screenPoint); }

bool SpriteTap::IsFirstAt(Vec2 screenPoint) const {
  // Compares nodes, so any collider on this node will do.
  return Ref<Node>(Physics::Pick(Camera::Main()->ScreenToWorld(screenPoint), {layerMask})) == node();
}

void SpriteTap::Tick() {
  const PointerState& pointer = Input::Pointer();
  if (pointer.pressed && IsFirstAt(pointer.position) && !(checkOnCanvas && InputUtil::CheckMouseOnUI())) {
    down_ = true;
    pressTime_ = Time::RealNow();
    onDown.Raise();
  } else if (down_ && pointer.released && touchEnable()) {
    const bool quick = Time::RealNow() - pressTime_ < kLongestClick;
    // down_ stays set, but pressTime_ only gets older, so later releases stay silent too until a
    // new press.
    if (!quick && !heedsLateRelease_) return;
    down_ = false;
    // A lift after 0.3 seconds raises onClick and onUp on the collider, but only onUp beside it.
    // After 0.8 seconds a SpriteTouch raises onUp alone.
    if (quick && !pointer.cancelled && IsFirstAt(pointer.position)) onClick.Raise();
    onUp.Raise();
  }
}

void SpriteTouchScale::Begin() {
  // The collider must already be there when this runs.
  const Ref<Collider> collider = Get<Collider>();
  collider->onPress.Add(this, [this] { ScaleTo(1 + scale); });
  collider->onRelease.Add(this, [this] { ScaleTo(1); });
}

void SpriteTouchScale::ScaleTo(float factor) {
  // Works from baseScale and not the present scale, so quick presses do not add up: a scale of 0.1
  // always aims at 1.1 times the base.
  if (IsEnabled()) Scale(node(), baseScale * factor, during);
}

}  // namespace tavi
