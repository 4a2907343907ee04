#pragma once

#include "engine/ui/button.h"
#include "frame/Bone2D/armature.h"
#include "levelframe/minigame/mini_game.h"

namespace tavi::Level2 {

/// A warm herb bag for tired feet: light the stove, salt and two herbs in the pot, stir, put the fire out, scoop it
/// into the bag, tie it, and rub the foot with it until the tired spot has gone.
class MakeLegSpaPopup final : public MiniGame {
 public:
  Routine OnOpenFire(Ref<Button> knob);
  Routine OnToolBowlHover(Ref<CollisionTriggerTool> bowl);
  Routine OnToolPartHover(Ref<CollisionTriggerTool> herb);
  Routine OnToolSpoonHover(Ref<CollisionTriggerTool> spoon);
  Routine OnClickBag(Ref<Button> bag);
  Routine OnToolBagHover(Ref<CollisionTriggerTool> bag);
  /// Stirring stops when the spoon is lifted or leaves the pot: so does every sound but the music.
  void OnStopMusic();

  /// The pot: "pot_salt1", "pot_salt2", "fennel", "geranyl", and "spoonIn", the spoon while it is in the pot.
  Ref<Bone2D::Armature> animStove;
  Ref<Bone2D::Armature> animLeg;   ///< The foot; "foot_1" is the tired spot.
  Ref<Bone2D::Armature> animTavi;  ///< Tavi at the edge, who watches the pot and giggles at the warm bag.

 private:
  Routine Intro() override;
  void OnGivenUp() override;
  /// Places in `par`.
  enum Effect { kSoothed = 0, kHerb = 3, kStirring = 4 };
  std::vector<int> EffectsUsed() const override { return {kSoothed, kHerb, kStirring}; }

  void OfferKnob();
  void Stir(Ref<CollisionTriggerTool> spoon);
  void StopStirring();
  void DipSpoon(bool in);
  Routine Scoop(Ref<CollisionTriggerTool> spoon);
  Routine Pour(Ref<CollisionTriggerTool> spoon);

  Ref<ParticleSystem> Fire() const { return InBg("fire")->Get<ParticleSystem>(); }
  /// Its mouth, where things go in and the spoon stirs.
  Ref<Collider> Pot() const { return InBg("PotTarget")->Get<Collider>(); }
  Color& Salt(std::string_view slot) const { return animStove->GetSlot(slot)->color; }
  Tween BringIn(std::string_view tool, Aim aim, float delay = 0.2f);

  bool stirring_ = false;  // Between the second herb and the golden salt.
  bool scooped_ = false;   // The spoon holds the pot's herbs.
  bool dipped_ = false;    // The spoon is in the pot.
  bool soothing_ = false;  // The warm bag is on her foot.
};

}  // namespace tavi::Level2
