#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/motion/particle_system.h"
#include "tools/sprite/sprite_drag.h"

namespace tavi {

/// How a tool in the world looks and sounds while the SpriteDrag beside it is used. Everything is optional.
/// Disabling it runs the step that ends a drag.
class SpriteTool : public Component {
 public:
  SpritePtr usedSprite;
  Ref<Node> tips;          ///< Hidden at the pick-up.
  Ref<Node> draggingTips;  ///< Shown during the drag.
  Ref<ParticleSystem> dragingParticle;
  std::string beginDragSoundPath, startDragSoundTipPath;
  std::string draggingSoundPath, hoverSoundPath;  ///< Loops, which end with the drag.

  Ref<SpriteDrag> drager() const { return Get<SpriteDrag>(); }
  /// What the drag target shows at rest.
  const SpritePtr& defaultSprite() const { return defaultSprite_; }

 protected:
  // An override of any of these runs the base's step first.

  void Begin() override;
  virtual void OnBeginDragAction();
  virtual void OnEndDragAction();
  void Disabled() override { OnEndDragAction(); }

 private:
  void ShowUsedSprite(bool used);
  void StopLoops();

  SpritePtr defaultSprite_;
  bool showsUsedSprite_ = false;
};

/// A sprite tool without targets, such as a spoon that stirs in a bowl.
class SpriteDragTool final : public SpriteTool {
 public:
  Ref<Collider> dragZone;  ///< The sprite stays in the box round it.
  float moveDistance = 0.02f;
  /// In each frame in which the sprite has gone further than `moveDistance`.
  Event<> onDragMove;

 private:
  void Begin() override;
  void OnBeginDragAction() override;
  void OnDragAction();

  Vec2 lastPosition_;
};

}  // namespace tavi
