#pragma once

#include "levelframe/minigame/mini_game.h"

namespace tavi::Level4 {

/// Step 4's clean stone: four muddy gems come one by one, are brushed clean and tapped into the bag.
class MakeCleanStonePopup final : public MiniGame {
 public:
  Routine OnToolGemBrushHover(Ref<CollisionTriggerTool> brush);
  Routine OnClickGem();

 private:
  Routine Intro() override;
  void OnGivenUp() override;

  Ref<Node> Gem() const;
  Color& Dirt() const;

  int gemNum_ = 0;
};

}  // namespace tavi::Level4
