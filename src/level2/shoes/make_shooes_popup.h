#pragma once

#include "engine/ui/button.h"
#include "frame/Bone2D/armature.h"
#include "levelframe/minigame/mini_game.h"

namespace tavi::Level2 {

/// Her first shoes: one tap, and the shoe is on her foot.
class MakeShooesPopup final : public MiniGame {
 public:
  void OnClickShooes();

  Ref<Bone2D::Armature> animFoot;  ///< Its slot "shoes_3" shows the shoe.
  Ref<Bone2D::Armature> animTavi;  ///< Tavi at the edge, who cheers at her new shoe.

 private:
  Routine Intro() override;
  /// Places in `par`.
  enum Effect { kShoeOn };
  std::vector<int> EffectsUsed() const override { return {kShoeOn}; }
  void OnGivenUp() override;

  Ref<Button> ShoeButton() const { return InBg("shooesBtn")->Get<Button>(); }
};

}  // namespace tavi::Level2
