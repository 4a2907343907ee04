#pragma once

#include "engine/ui/button.h"
#include "levelframe/minigame/mini_game.h"

namespace tavi::Level5 {

/// Brewing the dew potion: the dew into the pot, two potions that the child chooses after it, a stir, and the brew
/// painted onto a gem with a pen.
class MakePosionPopup final : public MiniGame {
 public:
  Ref<Bone2D::Armature> animTavi;  ///< Watching from the side, and cheering each success.

  Routine OnToolBottleHover(Ref<CollisionTriggerTool> bottle);
  Routine OnChoosePosion(Ref<Button> potion);
  Routine OnToolPosionHover(Ref<CollisionTriggerTool> potion);
  Routine OnToolSpoonHover(Ref<CollisionTriggerTool> spoon);
  Routine OnToolPenHover(Ref<CollisionTriggerTool> pen);

 private:
  Routine Intro() override;
  std::vector<int> EffectsUsed() const override;
  void OnGivenUp() override;
  void OnClose() override;

  void ChangeBrew();
  Routine OfferPotions();
  /// The tapping hand on a potion that is still on the shelf.
  void PointAtAPotionLeft();
  Routine DipPen(Ref<CollisionTriggerTool> pen);

  int posionNum_ = 0;  // Potions chosen, and then potions poured.
};

}  // namespace tavi::Level5
