#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "levelframe/minigame/mini_game.h"

namespace tavi::Level1 {

/// Making powders for the baby: wash three carrots on the terrace and dry them over a fire, then grind them in the
/// pantry, and some herbs after them. The carrots are the "roots", and the herbs the "grass".
class MakeGrindPopup final : public MiniGame {
 public:
  Routine OnToolDirtyRootHover(Ref<CollisionTriggerTool> root);
  Routine OnToolWaterHover(Ref<CollisionTriggerTool> water);
  void OnToolWaterHoverOut(Ref<CollisionTriggerTool> water);
  Routine OnToolWoodHover(Ref<CollisionTriggerTool> wood);
  Routine OnClickMatchBox(Ref<Button> box);
  Routine OnToolMatchHover(Ref<CollisionTriggerTool> match);
  Routine OnToolRootHover(Ref<CollisionTriggerTool> root);
  Routine OnToolGrassHover(Ref<CollisionTriggerTool> grass);
  Routine OnToolPestleHover(Ref<CollisionTriggerTool> pestle);
  void OnToolPestleHoverOut(Ref<CollisionTriggerTool> pestle);
  Routine OnClickOut(Ref<Button> mortar);

  std::vector<Ref<Node>> roots;  ///< On the grill. Each has the pictures "earth" and "dry" over its own.
  Ref<Bone2D::Armature> cook;    ///< Corin, behind the grill.
  Ref<Bone2D::Armature> taster;  ///< The baby, in the pantry.

 private:
  /// Places in `par` that the game's steps play. The sparkle at the others is Celebrate's.
  enum Effect { kFire = 1, kFlying = 3, kFirstPour = 4, kSecondPour = 5 };
  std::vector<int> EffectsUsed() const override { return {kFire, kFlying, kFirstPour, kSecondPour}; }
  void OnStart() override;
  Routine Intro() override;
  void OnGivenUp() override;
  bool NeedsArrow(Ref<Collider> target) const override;

  /// The root on the grill that has this target's name.
  Ref<Node> RootAt(Ref<Collider> target) const;
  float ShareWashed() const;

  Routine Strike(Ref<CollisionTriggerTool> match);
  Routine LightFire(Ref<CollisionTriggerTool> match);
  Routine MakeRootDry();
  Routine EnterPantry();

  Routine DropIntoMortar(Ref<CollisionTriggerTool> piece);
  Routine OnClickBowlFirst();
  Routine OnClickBowlSec();
  Routine PourInto(Ref<Node> bowl, Ref<ParticleSystem> stream);

  /// Counts the roots down in each of their steps, and then the grass up: at the mortar, 0 means roots.
  int rootCount_ = 3;
  bool haveFire_ = false;  // The match is lit.
};

}  // namespace tavi::Level1
