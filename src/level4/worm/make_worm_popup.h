#pragma once

#include "level4/deep_game.h"

namespace tavi::Level4 {

/// The sea-worm's garden: the bubbler wakes the seed book in the sand, a tap on the book leaves a sprout, and the shell
/// can held over the sprout for three seconds, in as many goes as the child likes, makes it bloom.
class MakeWormPopup final : public DeepGame {
 public:
  Routine OnToolPosionHover(Ref<CollisionTriggerTool> bubbler);
  Routine OnClickBook(Ref<Button> button);
  Routine OnToolPlantHover(Ref<CollisionTriggerTool> can);
  void OnToolPlantHoverOut(Ref<CollisionTriggerTool> can);
  Routine OnToolEnd();

  Ref<Bone2D::Armature> animBg;

 private:
  /// Places in `par`.
  enum Effect { kBookOpens = 0, kBloomed = 1, kFlyingSparkle = 2, kOpening = 5 };
  std::vector<int> EffectsUsed() const override { return {kBookOpens, kBloomed, kFlyingSparkle, kOpening}; }

  Routine Intro() override;
  void OnGivenUp() override;
  void OnClose() override;
  void ShowYoYoTip();

  float curTime_ = 0;
};

}  // namespace tavi::Level4
