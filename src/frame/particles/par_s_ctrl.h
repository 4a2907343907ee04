#pragma once

#include "engine/scene/node.h"

namespace tavi {

/// Draws the particles of the ParticleSystem on its node toward a target.
class ParSCtrl : public Component {
 public:
  /// The particles then live in the target's space.
  void SetTarget(Ref<Node> to);
  /// Does nothing while the system is playing.
  void Play();
  void Play(Ref<Node> to);

  Ref<Node> target;
  float speed = 0.1f;  ///< The share of the remaining way that they cover in a step.

 protected:
  void Tick() override;
  /// In the particles' own space.
  virtual Vec2 Goal() const { return {}; }
};

/// Takes the target's world position as a point of the particles' space.
class ParSCtrlPlus final : public ParSCtrl {
  Vec2 Goal() const override { return target->Position(); }
};

/// Follows the target that the scene gave it, and plays again whenever the system stops.
class ParSFollow final : public ParSCtrl {
  void Tick() override;
};

}  // namespace tavi
