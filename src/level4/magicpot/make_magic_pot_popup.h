#pragma once

#include "level4/deep_game.h"

namespace tavi {

class Button;
class ScribbleTool;

namespace Level4 {

/// Step 5's magic pot. The hand leads one way through it: seven gems into the ring, the pot rubbed clean, the wand
/// over the ring and the pen over the pot. Two other ways are there to be found: a knife wetted, sharpened and used to
/// cut the vines off a shell, which is then tapped; or a tap on the fish. Whichever ends first wins the game.
class MakeMagicPotPopup final : public DeepGame {
 public:
  void OnGemPick(Ref<CollisionTriggerTool> gem);
  void OnGemDrop(Ref<CollisionTriggerTool> gem);
  Routine OnGemToolHover(Ref<CollisionTriggerTool> gem);
  Routine OnToolWandHover(Ref<CollisionTriggerTool> wand);
  Routine OnFinishPen(Ref<ScribbleTool> pen);

  Routine OnToolKnifeHover(Ref<CollisionTriggerTool> knife);
  void OnToolKnifeStart(Ref<CollisionTriggerTool> knife);
  void OnToolKnifeEnd(Ref<CollisionTriggerTool> knife);
  Routine OnToolSprayHover(Ref<CollisionTriggerTool> spray);
  Routine OnClickShell(Ref<Button> shell);
  Routine OnClickFish(Ref<Button> fish);

 private:
  Routine Intro() override;
  void OnGivenUp() override;
  void Tick() override;

  /// Places in `par`.
  enum Effect { kPenDone, kWandSparkle, kFishSparkle, kGemPlaced, kPotBubbles, kPotChanged, kRubbed, kRingFilled };
  std::vector<int> EffectsUsed() const override {
    return {kPenDone, kWandSparkle, kFishSparkle, kGemPlaced, kPotBubbles, kPotChanged, kRubbed, kRingFilled};
  }

  void PlayAward();
  Routine MakePot();
  void End();
  Ref<Image> PotLayer(int layer) const;
  Ref<Node> Arrow(Ref<Collider> target) const { return target->node()->Find("UIArrow"); }

  int gemNum_ = 0;
  int awardNum_ = 0;
  bool haveButtonupIntoWork_ = false;
  bool isEnd_ = true;  ///< Except while the pot is being rubbed.
  bool canWork_ = false;
  bool canShowArrow_ = false;
  bool haveWater_ = false;
  int vineCount_ = 4;
};

}  // namespace Level4
}  // namespace tavi
