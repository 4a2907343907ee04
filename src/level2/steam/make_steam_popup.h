#pragma once

#include "engine/ui/button.h"
#include "frame/Bone2D/armature.h"
#include "levelframe/minigame/mini_game.h"

namespace tavi::Level2 {

/// In the steam hut: a towel on Tavi's hair, wrapped with two taps, and a band to hold it.
class MakeSteamPopup final : public MiniGame {
 public:
  Routine OnToolTowlHover(Ref<CollisionTriggerTool> towel);
  void OnClickTowl(Ref<Button> corner);
  Routine OnToolBandHover(Ref<CollisionTriggerTool> band);

  /// Tavi's head. Slots "Mhair_1" (her hair), "Bath_cap_1" (the towel) and "Bath_cap_4" (the band).
  Ref<Bone2D::Armature> animTavi;

 private:
  Routine Intro() override;
  /// Places in `par`.
  enum Effect { kBanded = 5 };
  std::vector<int> EffectsUsed() const override { return {kBanded}; }
  void OnGivenUp() override;

  void OfferCorner(std::string_view name);
};

}  // namespace tavi::Level2
