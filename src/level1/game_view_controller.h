#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/Bone2D/armature.h"
#include "levelframe/story/level_story.h"
#include "levelframe/view/level_view.h"

namespace tavi {

class ProgressIndicator;
class SpriteDrag;
class SpriteTouch;

namespace Level1 {

/// The baby in the bubble: a bath, a room, clothes, milk and sleep. Each step has a source file, whose methods stand in
/// the order in which the child meets them. The "On…" methods are called by the tools of their names, or by the scene.
class GameViewController final : public LevelView {
 public:
  Routine ShowStory() override;

  // For the mini-games.

  /// The milk is ready: brings the bottle to the baby.
  void OnEndOfMakeMilk();
  /// Celebrates the dress step once more.
  void EndOfTool3() { SetToolDone(tools.at(kDressStep)); }
  /// Dresses another picture of the baby, with the slots "Babyclothe_0" and "hat" of the wardrobe's, as she is now: in
  /// her striped top alone before her bath, in the clothes of the bath after it, and then in the outfit that the child
  /// chose.
  void DressAsChosen(Ref<Bone2D::Armature> baby) const;

  // water.cpp
  Routine OnToolWaterClick(Ref<UIToolCompleteCheck> step);
  Routine OnClickHotSwitch();
  Routine OnClickColdSwitch();
  Routine OnBabyTouch();
  void OnClickDuck(Ref<Node> toy) { PlayWith(toy, "duck"); }
  void OnClickFish(Ref<Node> toy) { PlayWith(toy, "fish_jump"); }
  void OnClickPao(Ref<Node> toy) { PlayWith(toy, "bubble"); }

  // bath.cpp
  Routine OnToolShowerGelHover(Ref<CollisionTriggerTool> gel);
  Routine OnToolSoapHover(Ref<CollisionTriggerTool> soap);
  void OnToolShowerStart(Ref<CollisionTriggerTool> shower);
  void OnToolShowerEnd(Ref<CollisionTriggerTool> shower);
  Routine OnToolShowerHover(Ref<CollisionTriggerTool> shower);
  Routine OnToolTowelHover(Ref<CollisionTriggerTool> towel);
  Routine OnClickBabyCloth(Ref<SpriteTouch> garment);

  // room.cpp
  Routine OnToolRoomClick(Ref<UIToolCompleteCheck> step);
  void OnPickCarpet(Ref<Node> carpet);
  void OnDragCarpet(Ref<Node> carpet);
  Routine OnDropSceneObject(Ref<Node> carpet);
  void OnPickPart(Ref<Node> part);
  void OnDropPart(Ref<Node> part);
  Routine OnAssemleHover(Ref<Node> part);
  Routine OnClickBell(Ref<SpriteTouch> bell);

  // dress.cpp
  Routine OnToolMouthClick(Ref<UIToolCompleteCheck> step);
  Routine OnChangeClothes(Ref<Node> icon, int number);
  Routine OnChangePacifier(Ref<Node> icon, int number);

  // feed.cpp
  void OnToolMilkClick(Ref<UIToolCompleteCheck> step);
  Routine OnToolBottleHover(Ref<CollisionTriggerTool> bottle);

  // sleep.cpp
  void OnToolSleepClick(Ref<UIToolCompleteCheck> step);
  Routine OnToolQuiltHover(Ref<CollisionTriggerTool> quilt);
  Routine OnToolToyHover(Ref<SpriteDrag> toy);
  Routine OnToolHandleHover(Ref<SpriteDrag> handle);
  void OnDropHandle();

  Ref<ProgressIndicator> progress;
  Ref<LevelStory> midStory;  ///< No step starts it.
  Ref<Node> bg2;             ///< The bedroom; `bg` is the bathroom.
  Ref<Node> blackMask;       ///< Dims the room behind both dressing screens.

  Ref<Bone2D::Armature> animBaby;   ///< In the tub.
  Ref<Bone2D::Armature> animBaby2;  ///< Under the washing line.
  Ref<Bone2D::Armature> animBaby3;  ///< At the wardrobe.
  Ref<Bone2D::Armature> animBg2;    ///< In bed.
  /// Corin, who looks on from the side of each room, cheers what the child does and, as the watchers, answers a miss.
  Ref<Bone2D::Armature> keeperBath, keeperRoom;

  Ref<SpriteTouch> hotSwitch, coldSwitch, babyTouch;
  Ref<ParticleSystem> waterPs;
  std::string perfabsPao;           ///< The template of one blob of foam.
  std::vector<Ref<Node>> toolsof2;  ///< The carpets, in the order they come.

 private:
  enum Step { kBathStep, kRoomStep, kDressStep, kMilkStep, kSleepStep };
  /// Places in `pars`.
  enum Effect { kRinsed, kGarmentOn, kCarpetLaid, kPartFitted, kBellMagic, kItemOn, kCared };
  std::vector<int> EffectsUsed() const override {
    return {kRinsed, kGarmentOn, kCarpetLaid, kPartFitted, kBellMagic, kItemOn, kCared};
  }

  Routine StartFinishStory() override;
  /// The finish story's baby wears her outfit in the cradle.
  void DressFinishStory();
  /// Her outfit and its hat, whatever she wore before.
  void Dress(const Rig& baby) const;
  /// A dressing screen shrinks away, and the dim behind it lifts with it, so that the room lights up as it goes.
  Routine CloseDressing(Ref<Node> screen, float seconds, Ease ease = Ease::OutQuad);

  void OpenTap(Ref<SpriteTouch> tap, std::string_view stream);
  Routine FillTub();
  Routine FillTooHot();
  Routine FillTooCold();
  void Add_water(Ref<SpriteTouch> otherTap);
  Routine Temper(std::string relief);
  void OnFinishAddWater();
  void PlayWith(Ref<Node> toy, std::string_view sound);

  bool FoamMayChange();
  void AddFoam(Vec3 place);
  Routine OfferShower(Ref<CollisionTriggerTool> soap);
  Routine OfferTowel(Ref<CollisionTriggerTool> shower);
  void OfferGarment();

  void OfferCarpet();
  void PointAtNextPart();

  Ref<Node> WantedToy() const;
  void AskForToy();
  Routine RefuseToy(Ref<SpriteDrag> toy);
  Routine GiveToy(Ref<SpriteDrag> toy);
  Routine DreamOfNextToy();
  Routine OfferMusicBox();
  void PointAtHandle();
  Routine FallAsleep();

  bool fullwater_ = false;
  int paoNum_ = 0;  // Blobs of foam on the baby.
  bool canInitPao_ = true;
  int curAnimbabyIndex_ = 1;  // The garment that goes on next, from 1.
  int outfit_ = 0;            // Her outfit in the wardrobe's displays: 0 is the clothes of the bath.
  int carpetsLaid_ = 0;
  int partsFitted_ = 0;
  int curToy_ = 0;      // Toys given.
  float musicNum_ = 0;  // Seconds that the handle has been turned.
};

/// The level's DressAsChosen, for a mini-game that shows the baby. Opened on its own, it leaves her as she is drawn.
void DressAsChosen(Ref<Bone2D::Armature> baby);

}  // namespace Level1
}  // namespace tavi
