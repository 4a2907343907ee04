#pragma once

#include "frame/Bone2D/armature.h"
#include "levelframe/minigame/mini_game.h"

namespace tavi::Level2 {

/// Tavi's hair for her run: comb it smooth, then three hair ties, one after the other.
class MakeHairPopup final : public MiniGame {
 public:
  Routine OnToolCombHover(Ref<CollisionTriggerTool> comb);
  Routine OnToolStringHover(Ref<CollisionTriggerTool> tie);

  Ref<Bone2D::Armature> animTavi;  ///< Her head. Slot "hair_1" is the untidy hair, "String_1" the ties so far.

 private:
  Routine Intro() override;
  /// Places in `par`.
  enum Effect { kDone = 0, kTied = 2 };
  std::vector<int> EffectsUsed() const override { return {kDone, kTied}; }
  void OnGivenUp() override;
  Tween BringInTie();

  int stringNum = 0;  // Ties in her hair.
};

}  // namespace tavi::Level2
