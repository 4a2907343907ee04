#pragma once

#include <string>

#include "frame/Bone2D/armature.h"
#include "levelframe/view/level_view.h"

namespace tavi {

class ProgressIndicator;
class SpriteDrag;
class SpriteTouch;

namespace Level4 {

class LevelMidStory;

/// The Dark Deep: a basket and the coral garden, then, in the trench, a fire, the grumpy fish, the gems and the magic
/// pot. Each step has a source file, whose methods stand in the order in which the child meets them. The "On…" methods
/// are called by the tools of their names, or by the scene.
class GameViewController final : public LevelView {
 public:
  Routine ShowStory() override;

  // Between the steps: the mid story tells one passage after each of the first four, and closes the step.

  /// The next passage of the mid story, over an empty screen.
  void GoOnStory();
  void EndOfStory1();
  void OnEndOfStory2();
  void OnEndOfStory3();
  void OnEndOfStory4();

  // For the mini-games.

  /// Celebrates the Book step once more.
  void EndOfTool1() { SetToolDone(tools.at(kBookStep)); }
  Routine OnEndBrushStone();
  Routine EndOfTool5();

  // coral.cpp
  Routine OnToolBookClick(Ref<UIToolCompleteCheck> step);
  Routine OnChangeBasket(Ref<Node> icon);
  void OnClickFinish();
  Routine OnClickGrass(Ref<SpriteTouch> tuft);
  Routine OnClickCoral();
  Routine OnClickGlue();
  Routine OnToolBrushHover(Ref<CollisionTriggerTool> brush);
  Routine OnLeavesDrag(Ref<Node> leaf);
  void OnDragCoral(Ref<Node> coral);
  /// Let go before the web under it is gone: its dust settles, and the hand shows how to sweep the first web left.
  void OnCoralLetGo(Ref<Node> coral);
  Routine OnToolCoralHover(Ref<Node> coral, Ref<Node> web);

  // potion.cpp
  Routine OnToolLightClick(Ref<UIToolCompleteCheck> step);
  Routine OnToolSpoonHover(Ref<CollisionTriggerTool> spoon);
  Routine OnClickBottle(Ref<Node> bottle);
  Routine OnStriHover(Ref<Node> stirrer);
  Routine OnToolWoodHover(Ref<CollisionTriggerTool> wood);

  // hunt.cpp
  Routine OnToolAnimallClick(Ref<UIToolCompleteCheck> step);
  Routine StartMoleGame();
  void EndOfFindAllAnimall();

  // gems.cpp
  void OnToolGemsClick(Ref<UIToolCompleteCheck> step);
  Routine OnToolRakeHover(Ref<CollisionTriggerTool> rake);
  Routine OnToolGemTweezersHover(Ref<CollisionTriggerTool> tweezers);
  /// Where the first place that the tool has left lies; the middle when none is left.
  static Vec3 GetColPos(Ref<CollisionTriggerTool> tool);

  // pot.cpp
  void OnToolPotClick(Ref<UIToolCompleteCheck> step);
  Routine OnToolMagicPotHover(Ref<CollisionTriggerTool> pot);

  Ref<LevelMidStory> midStory;
  Ref<ProgressIndicator> progress;
  Ref<Bone2D::Armature> animCoral;  ///< The coral of step 1, asleep until it is tapped.
  Ref<Bone2D::Armature> animWenna;  ///< Wenna, who gives the instructions and the praise.
  Ref<Bone2D::Armature> animTavi;   ///< Tavi with her tail, who cheers the child on.

 private:
  enum Step { kBookStep, kLightStep, kAnimallStep, kGemsStep, kPotStep };
  /// Places in `pars`.
  /// Wenna nods and Tavi claps, at each small success.
  void Praise();
  /// Both cheer, at the big moments.
  void Rejoice();
  enum Effect {
    kWebGone,
    kGrassPicked,
    kFishShooed,
    kPotPlaced,
    kUnused4,
    kUnused5,
    kLeafOn,
    kUnused7,
    kMidSparkle,
    kStartSpark,
    kHuntWon,
    kBasketCheer,
    kGemGlint,
    kGemShine,
  };

  std::vector<int> EffectsUsed() const override {
    return {kWebGone,    kGrassPicked, kFishShooed,  kPotPlaced, kLeafOn,  kMidSparkle,
            kStartSpark, kHuntWon,     kBasketCheer, kGemGlint,  kGemShine};
  }
  Ref<Collider> HintTarget(Ref<CollisionTriggerTool> tool) const override;

  void OnStartStoryAnimation(const std::string& animation);
  void OnMidStoryAnimation(const std::string& animation);
  Routine StartFinishStory() override;
  /// Sparkles at that place, and the next chime.
  void Cheer(Effect effect, Aim place);

  Ref<Node> Stage(int number) const;
  Ref<Node> Coral() const;
  void ArmLeaf(int leaf);
  Routine StartMidStory();

  int grassNum_ = 0;
  int leavesNum_ = 0;
  int webNum_ = 0;
  int medicineNum_ = 0;
  int gemNum_ = 0;
};

}  // namespace Level4
}  // namespace tavi
