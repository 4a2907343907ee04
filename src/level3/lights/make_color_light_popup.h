#pragma once

#include "frame/Bone2D/armature.h"
#include "levelframe/minigame/mini_game.h"

namespace tavi::Level3 {

/// A reef at dusk: the lantern lights its six sea lanterns one by one, and then the rest of the reef lights up.
class MakeColorLightPopup final : public MiniGame {
 public:
  Routine OnToolLightHover(Ref<CollisionTriggerTool> light);
  /// The reef's other dim things light up in turn, and the game is won.
  Routine LightWork();

  Ref<Bone2D::Armature> animLight;  ///< A slot for each lamp, named like its target.

  /// Tavi, who watches, and answers what the child does.
  Ref<Bone2D::Armature> animTavi;

 private:
  /// Places in `par`.
  enum Effect { kLit, kFinale };
  std::vector<int> EffectsUsed() const override { return {kLit, kFinale}; }

  Routine Intro() override;

  int lightCount_ = 6;     // Lamps still dark.
  bool lighting_ = false;  // A lamp is being lit.
};

/// An empty component, which nothing uses.
class MakeBookPopup final : public Component {};

}  // namespace tavi::Level3
