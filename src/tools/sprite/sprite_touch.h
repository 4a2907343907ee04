#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace tavi {

/// Takes taps on the collider beside it, where that is the first one under the finger.
class SpriteTap : public Component {
 public:
  /// The colliders that count, its own included. At first there are none.
  LayerMask layerMask;
  bool checkOnCanvas = true;  ///< A press over the UI is ignored.
  /// A click is a release on the collider within half a second. It comes before `onUp`.
  Event<> onDown, onClick, onUp;

  /// Whether its collider is enabled.
  bool touchEnable() const;
  void SetTouchEnable(bool enable) { Get<Collider>()->SetEnabled(enable); }
  /// Whether a press at this screen point would reach it now, the UI aside.
  bool CanBeTappedAt(Vec2 screenPoint) const;

 protected:
  explicit SpriteTap(bool heedsLateRelease) : heedsLateRelease_(heedsLateRelease) {}

 private:
  void Tick() override;
  bool IsFirstAt(Vec2 screenPoint) const;

  const bool heedsLateRelease_;
  bool down_ = false;
  float pressTime_ = 0;
};

class SpriteTouch final : public SpriteTap {
 public:
  SpriteTouch() : SpriteTap(true) {}
};

/// Raises nothing at a release that is too late for a click.
class SpriteTouchIcon final : public SpriteTap {
 public:
  SpriteTouchIcon() : SpriteTap(false) {}
};

/// Grows its node a little while the finger is down on its collider.
class SpriteTouchScale final : public Component {
 public:
  float scale = 0.1f;
  float during = 0.15f;
  Vec3 baseScale{1, 1, 1};

 private:
  void Begin() override;
  void ScaleTo(float factor);
};

}  // namespace tavi
