#pragma once

#include <string>
#include <vector>

#include "engine/motion/skeleton.h"
#include "frame/Bone2D/armature.h"
#include "levelframe/view/level_view.h"

namespace tavi {

class LevelStory;
class SpriteTouch;

namespace Level2 {

/// The lighthouse garden, the day Tavi gets her legs: breakfast, running clothes, a herb soak, the steam hut and a rub.
/// Each step has a source file, whose methods stand in the order in which the child meets them. The "On…" methods are
/// called by the tools of their names, or by the scene; the others by the mini-games and after the middle story's
/// passages.
class GameViewController final : public LevelView {
 public:
  Routine ShowStory() override;

  // feed.cpp
  void OnToolFoodClick(Ref<UIToolCompleteCheck> step);
  /// The breakfast is made, or the brow pencil: the middle story tells its next passage. That is the breakfast's,
  /// which ends step 1, or at three steps the steam hut's, which ends step 4.
  Routine EndOfTool1();
  /// The middle story's first passage is over.
  void OnEndEat();
  Routine OnToolSpoonHover(Ref<CollisionTriggerTool> spoon);

  // sport.cpp
  Routine OnToolSportClick(Ref<UIToolCompleteCheck> step);
  Routine OnChangeClothes(Ref<Node> icon, int number);
  Routine OnClickFinish();
  void GoOnHair();
  Routine OnEndOfHair();
  Routine OnToolBandHover(Ref<CollisionTriggerTool> band);
  Routine OnToolShooesHover(Ref<CollisionTriggerTool> shoes);
  void OnClickShooes();
  void EndOfShoes();
  void EndOfTool2();

  // spa.cpp
  void OnToolLegSpaClick(Ref<UIToolCompleteCheck> step);
  void EndOfLegSpa();
  void EndOfTool3();
  Routine OnToolSteamClick(Ref<UIToolCompleteCheck> step);
  Routine OnToolSteamClothesHover(Ref<CollisionTriggerTool> clothes);
  Routine OnEndOfHat();
  void EndOfTool4();
  void OnToolMassageClick(Ref<UIToolCompleteCheck> step);
  void EndOfTool5();
  Routine OnToolClothesHover(Ref<CollisionTriggerTool> clothes);

  /// Dresses the Tavi of a close-up, whose clothes are the garden's costume slots, as she is dressed in the garden.
  void DressLikeInTheGarden(Ref<Bone2D::Armature> tavi) const;
  /// The display of her shorts in "Mtrousers1", from 0, or -1 in anything else.
  int Shorts() const;

  /// Told in four passages: breakfast, the race, the herb soak and the steam hut.
  Ref<LevelStory> midStory;
  /// Mirrors the costume slots of `animTaviSports`.
  Ref<Skeleton> skeAnim1;
  /// The evening story, whose Tavi is dressed as `animTaviSports` when it starts.
  Ref<Skeleton> skeFinish;
  /// Wenna in the garden: the rub dresses her, and the pencil game draws her brows.
  Ref<Skeleton> animWenna2;
  Ref<Bone2D::Armature> animTaviSports;  ///< Tavi on the grass, from the sport step on.
  Ref<Bone2D::Armature> animTaviSteam;   ///< Tavi at the steam hut.
  /// The brow icons of the pencil game, in the bar's order.
  std::vector<SpritePtr> sprites;
  /// Written by the pencil game: [0] is the chosen brow.
  std::vector<int> SlotIndex = std::vector<int>(3, 0);

 private:
  enum Step { kFoodStep, kSportStep, kLegSpaStep, kSteamStep, kMassageStep };
  /// Places in `pars`.
  enum Effect { kClothesWave, kClothesDone, kCostumeChange, kSteam, kSteamClothesBurst };

  Routine StartFinishStory() override;
  std::vector<int> EffectsUsed() const override {
    return {kClothesWave, kClothesDone, kCostumeChange, kSteam, kSteamClothesBurst};
  }

  /// The middle story comes to the front, and `bg` goes.
  void ShowMidStory();
  /// The garden comes back.
  void HideMidStory();
  /// Tells the middle story's next passage, and then goes on with `then`.
  Routine TellMidPassage(void (GameViewController::*then)());
  void Dress(int outfit);
  /// The robe and warm socks, at the hut and in the middle story.
  void DressForTheSteam();
  /// The towel on her head at the hut and in the middle story, as the steam game leaves it.
  void WrapInTheTowel();
  /// A story's Tavi in the outfit, as `Dress` puts it on the garden's.
  static void DressStory(Ref<Skeleton> story, int outfit);
  void DressForTheEvening();
  /// The outfit from the second bar, from 1; 0 before she has chosen.
  int outfit = 0;
  /// What the hair game and the band gave her, which she keeps: the display of "MHairTies", and whether she has the
  /// band. A Tavi who leaves the garden is put back as she was drawn, so they are kept here.
  int hairTies = -1;
  bool banded = false;
  Ref<SpriteTouch> ShoesTouch() const;
};

/// Dresses a close-up's Tavi as the level's Tavi is dressed, if the game is open over the level.
void DressLikeInTheGarden(Ref<Bone2D::Armature> tavi);
/// Shows her shorts in a close-up's slot, whose displays follow those of "Mtrousers1".
void ShowHerShorts(Ref<Bone2D::Armature> rig, std::string_view slot);

}  // namespace Level2
}  // namespace tavi
