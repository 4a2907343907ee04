#pragma once

#include "engine/ui/button.h"
#include "frame/Bone2D/armature.h"
#include "levelframe/minigame/mini_game.h"

namespace tavi::Level2 {

/// Breakfast: oats and milk in the bowl; on the board a banana to peel and cut, and an apple to cut; the fruit on top.
class MakeFoodPopup final : public MiniGame {
 public:
  Routine OnToolOatmealHover(Ref<CollisionTriggerTool> oats);
  Routine OnToolMilkHover(Ref<CollisionTriggerTool> milk);
  Routine OnClickBanana(Ref<Button> banana);
  Routine OnToolBananaHover(Ref<CollisionTriggerTool> banana);
  Routine OnToolKnifeHover(Ref<CollisionTriggerTool> knife);
  Routine OnToolAppleHover(Ref<CollisionTriggerTool> apple);
  Routine OnToolBananaPartHover(Ref<CollisionTriggerTool> slices);
  Routine OnApplePartHover(Ref<CollisionTriggerTool> slices);

  Ref<Node> bg2;                   ///< The kitchen board, behind the table.
  Ref<Bone2D::Armature> animTavi;  ///< Tavi at the edge, who answers each step of her breakfast.

 private:
  Routine Intro() override;
  void OnGivenUp() override;
  /// Places in `par`.
  enum Effect { kBreakfastReady = 0, kTopping = 4 };
  std::vector<int> EffectsUsed() const override { return {kBreakfastReady, kTopping}; }

  Ref<Node> InBoard(std::string_view path) const { return bg2->Find(path); }
  Routine Pour(Ref<CollisionTriggerTool> tool, HoverPose pose, std::string_view stream, std::string_view sound);
  Routine Wipe(float fill);
  Routine PutOnBoard(Ref<CollisionTriggerTool> fruit, std::string_view cut);
  Routine EndCutting(Ref<CollisionTriggerTool> knife, Ref<Node> fruit);
  Routine Top(Ref<CollisionTriggerTool> slices, std::string_view topping);

  int curClickTimes = 0;  // Taps on the banana.
  int curCutTimes = 0;    // Cuts of the fruit on the board.
  bool canCut = true;
};

}  // namespace tavi::Level2
