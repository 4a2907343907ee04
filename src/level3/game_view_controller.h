#pragma once

#include <string>

#include "frame/Bone2D/armature.h"
#include "levelframe/story/level_story.h"
#include "levelframe/view/level_view.h"

namespace tavi {

class CanvasDragTool;
class ProgressIndicator;
class ScribbleTool;
class SpriteTouch;

namespace Level3 {

/// The giant shell on the sea floor, which holds Wenna: cleaning it, breaking its chains, cutting it open, healing her
/// legs and giving her magic back. Each step has a source file, whose methods stand in the order in which the child
/// meets them. The "On…" methods are called by the tools of their names, or by the scene.
class GameViewController final : public LevelView {
 public:
  Routine ShowStory() override;

  // For the middle story and the mini-games.

  /// The middle story's first passage has told how the pliers opened the shell: the potions come.
  void EndOfStoryTool2();
  /// The gem game is won: the gem comes to cut the shell.
  void OnEndOfGem();
  /// The middle story's second passage is over: Wenna is out of the shell.
  void EndOfTool3();
  /// The leg game is won by mending the leg: the middle story tells its last line.
  void OnEndOfCure();
  /// The legs are well.
  void EndOfTool4() { EndStep(kLegStep); }
  /// The middle story has told its last passage.
  void EndOfMidStory();
  /// Wenna, her legs mended and her magic spent, waits tired where she sat for the leg game.
  void WennaWaitsTired();
  /// Begins the middle story, as the pliers have opened the shell.
  Routine StartMidStory();
  /// Tells the middle story's next passage, and then does `then`.
  void GoOnPlayMidStory(void (GameViewController::*then)());

  // The drag hand's hiding, as this level names it.
  void HideMoveTip() { HideHandTip(); }

  // clean.cpp
  void OnToolCleanClick(Ref<UIToolCompleteCheck> step);
  Routine OnClickGrass(Ref<SpriteTouch> grass);
  Routine OnToolTweezersHover(Ref<CollisionTriggerTool> tweezers);
  Routine OnToolBrushHover(Ref<CollisionTriggerTool> brush);
  void OnEndBrush(Ref<CollisionTriggerTool> brush);

  // potion.cpp
  void OnToolOpenClick(Ref<UIToolCompleteCheck> step);
  Routine OnToolPliersHover(Ref<CollisionTriggerTool> pliers);
  Routine OnToolBottle1Hover(Ref<CollisionTriggerTool> bottle) { return OnToolPosionHover(bottle, true); }
  Routine OnToolBottle2Hover(Ref<CollisionTriggerTool> bottle) { return OnToolPosionHover(bottle, true); }
  Routine OnToolBottle3Hover(Ref<CollisionTriggerTool> bottle) { return OnToolPosionHover(bottle, false); }
  Routine OnToolBottle4Hover(Ref<CollisionTriggerTool> bottle) { return OnToolPosionHover(bottle, false); }
  Routine OnToolBottle5Hover(Ref<CollisionTriggerTool> bottle) { return OnToolPosionHover(bottle, true); }
  Routine OnToolBottle6Hover(Ref<CollisionTriggerTool> bottle) { return OnToolPosionHover(bottle, true); }
  Routine OnToolSpoonHover(Ref<CollisionTriggerTool> spoon);
  Routine OnToolPosionBrushHover(Ref<CollisionTriggerTool> brush);
  Routine OnToolMagicalPosionHover(Ref<CollisionTriggerTool> potion);
  Routine OnToolPaoHover(Ref<CollisionTriggerTool> wand);

  // legs.cpp
  void OnToolFoodClick(Ref<UIToolCompleteCheck> step);
  Routine OnToolGemHover(Ref<CollisionTriggerTool> gem);
  void OnToolEnd(Ref<CollisionTriggerTool> gem);
  void OnToolElectricClick(Ref<UIToolCompleteCheck> step);
  Routine OnClickLeg(Ref<SpriteTouch> leg);
  void OnClickHurtLeg();

  // pearls.cpp
  void OnToolRecoverMagicClick(Ref<UIToolCompleteCheck> step);
  void OnClickShell();
  Routine OnToolClipHover(Ref<CollisionTriggerTool> clip);
  void OnPearPick();
  void OnPearDrop();
  Routine OnToolPearlHover(Ref<CollisionTriggerTool> pearl);
  Routine OnPenComplete(Ref<ScribbleTool> pen);
  Routine OnClickCircle();
  Routine OnClickBook();
  Routine OnToolSymbolHover(Ref<Node> symbol);

  /// The right and wrong answers of a choice share their count.
  void MakeRightChooze() { rightChoice.Say(choozeNum_); }
  void MakeWrongChooze() { wrongChoice.Say(choozeNum_); }

  Ref<ProgressIndicator> progress;
  Ref<LevelStory> midStory;  ///< Told in three passages, with the steps between them.
  Ref<Bone2D::Armature> animShell;
  /// Wenna out of the shell, with her legs; and Wenna when her magic comes back.
  Ref<Bone2D::Armature> animWenna, animWenna2;
  /// Tavi, who swims by and answers what the child does.
  Ref<Bone2D::Armature> animTavi;
  /// The potion brush is kept to its part of the screen.
  Ref<CanvasDragTool> udt;
  Ref<Node> bubbleGauge;  ///< The bubble wand's gauge, on the canvas.
  Praise rightChoice, wrongChoice;

 private:
  enum Step { kCleanStep, kOpenStep, kGemStep, kLegStep, kMagicStep };
  /// Places in `pars`.
  enum Effect { kMossGone, kPearlFlight, kLegCalmed, kPearlSet, kSnailOff, kCircleGlow = 8, kGaugeFull };
  std::vector<int> EffectsUsed() const override {
    return {kMossGone, kPearlFlight, kLegCalmed, kPearlSet, kSnailOff, kCircleGlow, kGaugeFull};
  }
  /// The potion brush and the bubble wand go to the pot and then to the shell.
  Ref<Collider> HintTarget(Ref<CollisionTriggerTool> tool) const override;

  /// The gem, let go before the shell is cut, is shown to and fro along the seam again, and the spoon round the pot.
  void ShowWayBack(Ref<CollisionTriggerTool> tool, Ref<Collider> target) override;
  void ShowGemWay(Ref<CollisionTriggerTool> gem);

  Routine StartFinishStory() override;
  Routine AfterMidPassage(Completion passage, void (GameViewController::*then)());
  void PlayCorinAward() { PlayAward(); }

  void PointAtGrass();
  Routine OfferTweezers();
  Routine OnToolPosionHover(Ref<CollisionTriggerTool> bottle, bool haveLid);
  Routine OfferSpoon();
  /// The hand shows the spoon going round and round in the pot.
  void ShowStirTip(Ref<CollisionTriggerTool> spoon);
  Routine DipBrush(Ref<CollisionTriggerTool> brush);
  Routine LoadWand(Ref<CollisionTriggerTool> wand);
  Routine BlowBubble(Ref<CollisionTriggerTool> wand);
  Routine OfferGem();
  void OfferLeg();
  Routine OfferPearlTool();
  /// Wenna walks from the front to the reef rock, out of the step's way.
  Routine WennaStepsAside();

  Ref<Node> Mollusk(int number) const;
  Ref<SpriteTouch> Leg(int index) const;
  Ref<Node> PearlPlace(int index) const;

  int curTweezers_ = 0;  // Snails taken.
  int curPliersTimes_ = 0;
  int posionNum_ = 0;  // Bottles poured.
  int curLeg_ = 0;     // The leg to tap next.
  int pearlNum_ = 0;   // Pearls taken, and then pearls set.
  int symbolNum_ = 0;
  int choozeNum_ = 0;
  bool cutting_ = false;  // The gem is on its way through the shell.
};

}  // namespace Level3
}  // namespace tavi
