#pragma once

#include <string>

#include "engine/ui/button.h"
#include "frame/Bone2D/armature.h"
#include "levelframe/minigame/mini_game.h"

namespace tavi::Level1 {

/// Making the baby's milk: warm some water, pour it into the bottle up to the band, add three spoons of powder, shake.
class MakeMilkPopup final : public MiniGame {
 public:
  Routine OnToolKettleHover(Ref<CollisionTriggerTool> kettle);
  Routine OnToolThermometerHover(Ref<CollisionTriggerTool> thermometer);
  void OnToolPotHover();
  void OnToolPotHoverOut(Ref<CollisionTriggerTool> pot);
  void OnToolPotEnd(Ref<CollisionTriggerTool> pot);
  Routine OnToolSpoonHover(Ref<CollisionTriggerTool> spoon);
  Routine OnClicBottlet(Ref<Button> bottle);
  /// For a lamp that shines three spots away and so ends the game. The kitchen has none.
  void OnToolLightTool(Ref<CollisionTriggerTool> light);

  Ref<Slider> waterPrograss;       ///< The gauge beside the bottle. Its handle has a face for each band.
  Ref<Bone2D::Armature> animBody;  ///< The baby in her high chair.
  Ref<Bone2D::Armature> keeper;    ///< Corin at his stove.

 private:
  void OnStart() override;
  Routine Intro() override;
  void OnGivenUp() override;
  bool NeedsArrow(Ref<Collider> target) const override;

  void OfferSwitch(const std::string& voice);
  Routine OnClickSwitch();
  Routine ChangeNum(Ref<Node> display);

  Routine FillBottle();
  void SteadyPot();
  Routine AddWater();
  void Pour();
  void SetPouring(bool pouring);
  Routine StartOver(float drainTime);
  Routine ReturnPot();
  void ShowGauge(float value, int face);

  Routine OfferPowder();
  Ref<Collider> SpoonsNextTarget() const;
  Routine Scoop(Ref<CollisionTriggerTool> spoon);
  Routine Sprinkle(Ref<CollisionTriggerTool> spoon);
  Routine OfferShaking();

  Ref<Image> BottleLayer(const std::string& name) const;

  bool canAdd_ = false;    // The pot is over the bottle, pouring.
  bool waterEnd_ = false;  // The water has stopped in the right band.
  bool havePowder_ = false;
  int powderTimes_ = 0;
  int hurtCount_ = 3;
};

}  // namespace tavi::Level1
