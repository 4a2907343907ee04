#pragma once

#include <string>

#include "engine/ui/button.h"
#include "frame/Bone2D/armature.h"
#include "levelframe/view/level_view.h"

namespace tavi {

class SpriteTouch;

namespace Level5 {

/// The Tide Mirror, in Wenna's grotto: dew and a potion, holy water, a silvered mirror, the conch's pearls and a map
/// that burns to a last pearl. Each step has a source file, whose methods stand in the order in which the child meets
/// them. The "On…" methods are called by the tools of their names, by the scene, or by the mini-games.
class GameViewController final : public LevelView {
 public:
  Routine ShowStory() override;

  // For the mini-games.

  /// The potion is made: the pot goes quiet and the step is done.
  Routine EndOfTools1();
  /// The water is holy: the tweezers bring the red gem to it.
  void EndOfTools2();
  /// The conch is found: its pearls come to be set.
  Routine OnEndConch();

  // dew.cpp: steps 1 and 2
  Routine OnToolCakeClick(Ref<UIToolCompleteCheck> step);
  Routine OnClickBottle();
  Routine OnToolBottleHover(Ref<CollisionTriggerTool> bottle);
  Routine OnClickDew(Ref<SpriteTouch> drop);
  void OnClickPot();
  void OnToolDrinkClick(Ref<UIToolCompleteCheck> step);
  Routine OnToolTweezersHover(Ref<CollisionTriggerTool> tweezers);

  // mirror.cpp: step 3
  Routine OnToolMirrorClick(Ref<UIToolCompleteCheck> step);
  Routine OnSliverHover(Ref<Node> silver);
  Routine OnClickBottle2(Ref<Button> button);
  Routine OnToolBottle2Hover(Ref<CollisionTriggerTool> bottle);
  Routine OnToolWandHover(Ref<CollisionTriggerTool> wand);
  Routine OnClickShell();
  Routine OnToolSilverBrushHover(Ref<CollisionTriggerTool> brush);

  // conch.cpp: step 4
  void OnToolConchClick(Ref<UIToolCompleteCheck> step);
  void OnPickPearl(Ref<Node> pearl);
  void OnDropPearl(Ref<Node> pearl);
  Routine OnPearlHover(Ref<Node> pearl, Ref<Node> place);

  // map.cpp: step 5
  Routine OnToolMapClick(Ref<UIToolCompleteCheck> step);
  Routine OnClickMap();
  Routine OnToolDropperHover(Ref<CollisionTriggerTool> dropper);
  Routine OnClickMogu();
  Routine OnToolMatchHover(Ref<CollisionTriggerTool> match);
  Routine OnClickPearl();

  /// For a choice the child likes: "good choice" and "I love it" in turn, one every second call. No step calls it.
  void OnChoozeMusic() { choozeMusic.Say(goodMusicIndex); }
  /// A copy of `fly` showing the sprite flies from one place to the other, swells, and goes. No step calls it.
  Routine OnFlyImg(SpritePtr sprite, Aim from, Aim to, Callback<> callBack = {});

  Praise choozeMusic;
  Ref<Node> fly, flyTransform;

  /// The grotto's own armature: the holy-water basin and Wenna's table.
  Ref<Bone2D::Armature> animBg;
  /// Tavi, who watches from beside the dais and answers each success.
  Ref<Bone2D::Armature> animTavi;
  /// Holds the seven places of the pearls, then the pearls.
  Ref<Node> conch;
  /// Holds "waterShining", "conchFinally" and "finallyMirr".
  Ref<Node> partP;

 private:
  enum Step { kDewStep, kDrinkStep, kMirrorStep, kConchStep, kMapStep };
  /// Places in `pars`.
  enum Effect { kDewCaught = 3, kGemDropped = 4, kPearlSet = 5, kShellOpened = 6, kSqueezed = 9, kMapTapped = 11 };

  Routine StartFinishStory() override;
  std::vector<int> EffectsUsed() const override {
    return {kDewCaught, kGemDropped, kPearlSet, kShellOpened, kSqueezed, kMapTapped};
  }
  /// The second bottle, the brush and the dropper go to their two targets in turn.
  Ref<Collider> HintTarget(Ref<CollisionTriggerTool> tool) const override;
  /// A chime and sparkles there, and Tavi is glad of it.
  void Cheer(Effect effect, Aim place);
  /// Tavi's answer to a success.
  void TaviAnswers();
  Ref<ParticleSystem> Shine(std::string_view name) const;

  Routine PlayDewVo();
  Routine CatchDew(Ref<CollisionTriggerTool> bottle, Ref<Node> drop);
  Routine FillBottle2(Ref<CollisionTriggerTool> bottle);
  Routine PourBottle2(Ref<CollisionTriggerTool> bottle);
  Routine Burn(Ref<CollisionTriggerTool> wand);
  Routine Dip(Ref<CollisionTriggerTool> brush);
  Routine EndPass(Ref<CollisionTriggerTool> brush);
  Routine ShowSilveredMirror();
  Routine CloseConch();
  /// The drag hand, from the first pearl still to set to its place.
  void PointAtNextPearl();
  Routine FillDropper(Ref<CollisionTriggerTool> dropper);
  Routine Drip(Ref<CollisionTriggerTool> dropper);
  Routine FireMap();

  int dewNum_ = 0;
  int brushTimes_ = 0;
  int pearlNum_ = 0;
  int clickTimes_ = 0;
};

}  // namespace Level5
}  // namespace tavi
