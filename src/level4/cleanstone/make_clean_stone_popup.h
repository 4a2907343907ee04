#pragma once

#include "level4/deep_game.h"

namespace tavi::Level4 {

/// Step 4's clean stone: four muddy gems come one by one, are brushed clean and tapped into the bag.
class MakeCleanStonePopup final : public DeepGame {
 public:
  Routine OnToolGemBrushHover(Ref<CollisionTriggerTool> brush);
  Routine OnClickGem();

 private:
  Routine Intro() override;
  void OnGivenUp() override;

  /// Places in `par`.
  enum Effect { kAllInTheBag = 0, kToTheBag = 2 };
  std::vector<int> EffectsUsed() const override { return {kAllInTheBag, kToTheBag}; }

  Ref<Node> Gem() const;
  Color& Dirt() const;

  int gemNum_ = 0;
};

}  // namespace tavi::Level4
