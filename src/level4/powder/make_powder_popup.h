#pragma once

#include "level4/deep_game.h"

namespace tavi::Level4 {

/// The magic powder, in two scenes: two incense sticks planted in the burner, lit with the wand and burnt to ash; then
/// the ash, three pearls and a piece of charcoal ground in the mortar in three strokes, and poured into a box.
class MakePowderPopup final : public DeepGame {
 public:
  Routine OnToolFragrantHover(Ref<CollisionTriggerTool> incense);
  Routine OnToolWandHover(Ref<CollisionTriggerTool> wand);
  Routine OnToolBowlHover(Ref<CollisionTriggerTool> bowl);
  Routine OnToolPearHover(Ref<CollisionTriggerTool> shell);
  Routine OnToolCharcoalHover(Ref<CollisionTriggerTool> charcoal);
  Routine OnToolPestleHover(Ref<CollisionTriggerTool> pestle);
  Routine OnClickBowl(Ref<Button> button);

  std::vector<Ref<Node>> fragrants;
  Ref<Image> ash;
  Ref<Bone2D::Armature> animBowl;

 private:
  /// Places in `par`.
  enum Effect { kPouring, kGround, kCharcoal, kAshDone, kBoxDone };
  std::vector<int> EffectsUsed() const override { return {kPouring, kGround, kCharcoal, kAshDone, kBoxDone}; }

  Routine Intro() override;
  /// Slides a parked tool in and offers it.
  Routine Bring(std::string_view tool);
  Routine FireFragrant();
  Routine Tilt(Ref<CollisionTriggerTool> tool);

  int huiCount_ = 2;
  int daoTimes_ = 3;
};

}  // namespace tavi::Level4
