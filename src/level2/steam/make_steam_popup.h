#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/Bone2D/armature.h"
#include "levelframe/minigame/mini_game.h"

namespace tavi::Level2 {

/// Two games of the steam hut. In the one that always starts, a towel goes on Tavi's hair, is wrapped with two taps,
/// and a band holds it. In the other, which starts when the template's show event calls Init, Tavi makes Wenna a brow
/// pencil (grinds, mixes, moulds and sharpens it) and draws her brows in a style from the bar.
class MakeSteamPopup final : public MiniGame {
 public:
  Routine OnToolTowlHover(Ref<CollisionTriggerTool> towel);
  void OnClickTowl(Ref<Button> corner);
  Routine OnToolBandHover(Ref<CollisionTriggerTool> band);

  // The brow pencil
  Routine Init();
  Routine OnToolBottleHover(Ref<CollisionTriggerTool> bottle);
  Routine OnClickMachine(Ref<Button> machine);
  Routine OnToolBeeHover(Ref<CollisionTriggerTool> wax);
  void OnToolBeeEnd(Ref<CollisionTriggerTool> wax);
  Routine OnToolGlecerolHover(Ref<CollisionTriggerTool> oil);
  Routine OnToolSpoonHover(Ref<CollisionTriggerTool> spoon);
  void OnToolSpoonHoverOut(Ref<CollisionTriggerTool> spoon);
  Routine OnToolSyringeHover(Ref<CollisionTriggerTool> syringe);
  Routine OnClickModel(Ref<Button> mould);
  Routine OnToolPenHover(Ref<CollisionTriggerTool> pencil);
  Routine OnTooPenLipHover(Ref<CollisionTriggerTool> holder);
  Routine OnChangeEyebrow(Ref<Node> icon);
  void OnToolEyebrowPenHover(Ref<CollisionTriggerTool> drawer);
  void OnClickFinish();
  /// Puts the level's brow pictures in the bar's icons.
  void SecondBarIconsLoad();

  /// Tavi's head. Slots "Mhair_1" (her hair), "Bath_cap_1" (the towel) and "Bath_cap_4" (the band).
  Ref<Bone2D::Armature> animTavi;
  /// Wenna at the mirror: "eyebrown_icon0" shades her brows, "eyebrown_icon1" shows the style drawn.
  Ref<Bone2D::Armature> animWenna;
  /// In the pencil game: Tavi leaning in at the edge, who answers each step.
  Ref<Bone2D::Armature> taviPeek;
  Ref<CollisionTriggerTool> pen;  ///< Draws the brows. A y scale of 0: not shown yet.
  Ref<Node> eyebrowBar, finishBtn;

 private:
  Routine Intro() override;
  /// Places in `par`.
  /// Places in `par`: the band's and the sharpener's are one.
  enum Effect {
    kMixed = 0,
    kFinished = 1,
    kSharpened = 2,
    kChosen = 3,
    kBanded = 5,
    kSharpening = 5,
    kDrawn = 6,
    kAdded = 7
  };
  std::vector<int> EffectsUsed() const override {
    return {kMixed, kFinished, kSharpened, kChosen, kBanded, kDrawn, kAdded};
  }
  void OnGivenUp() override;

  void OfferCorner(std::string_view name);
  /// Tavi's answer in the pencil game.
  void Answer(std::string_view clip) const {
    if (taviPeek) React(taviPeek, clip);
  }

  Routine Sharpen(Ref<CollisionTriggerTool> pencil);
  Routine PutInHolder(Ref<CollisionTriggerTool> pencil);
  Routine ShowBar();
  /// Slides a parked part of the bench to its place, and offers it.
  Routine Unpark(std::string_view path, Ref<CollisionTriggerTool> tool, std::string_view line = {});
  Ref<CollisionTriggerTool> In(std::string_view path) const {
    return InBottom(path)->InChildren<CollisionTriggerTool>();
  }
  Ref<Image> Layer(std::string_view path) const { return InBottom(path)->Get<Image>(); }

  bool eyebrows_ = false;  // Init has run.
  int grindTimes = 2;
  bool haveWater = false;   // The syringe is full.
  bool canComePen = false;  // The holder is in place.
};

}  // namespace tavi::Level2
