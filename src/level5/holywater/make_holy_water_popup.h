#pragma once

#include "levelframe/minigame/mini_game.h"

namespace tavi::Level5 {

/// Making holy water: a red gem out of its bag and into the water, gold powder after it, a wand's spell, and the
/// tweezers to take the charged gem out again.
class MakeHolyWaterPopup final : public MiniGame {
 public:
  Routine OnClickBag();
  Routine OnToolGemHover(Ref<CollisionTriggerTool> gem);
  Routine OnToolGoldBagHover(Ref<CollisionTriggerTool> goldBag);
  Routine OnToolWandHover(Ref<CollisionTriggerTool> wand);
  Routine OnToolTweezersHover(Ref<CollisionTriggerTool> tweezers);

  /// Rides out of the bag, is carried to the water, and there takes the spell.
  Ref<Node> gem;
  Ref<Bone2D::Armature> animTavi;  ///< Watching from the side, and cheering each success.

 private:
  Routine Intro() override;
  std::vector<int> EffectsUsed() const override;
  Routine CastSpell(Ref<CollisionTriggerTool> wand);
};

}  // namespace tavi::Level5
