#pragma once

#include "frame/Bone2D/armature.h"
#include "levelframe/minigame/mini_game.h"

namespace tavi::Level3 {

/// The turtle's four scrapes, each cleaned with the sponge, dabbed with medicine from the swab and soothed with aloe:
/// three stages, each with its own tool.
class MakeCurePopup final : public MiniGame {
 public:
  Routine OnToolCureHover(Ref<CollisionTriggerTool> tool);
  Routine OnToolCottonHover(Ref<CollisionTriggerTool> tool);
  Routine OnToolAloeHover(Ref<CollisionTriggerTool> tool);
  /// For the swab's start event: before it is dipped, only the bottle's arrow.
  void ShowCottonArrow(Ref<CollisionTriggerTool> tool);
  static void HideCurrArrow(Ref<Node> target);

  Ref<Node> medicine;  ///< The bottle, which comes for the swab.

  /// Tavi, who watches, and answers what the child does.
  Ref<Bone2D::Armature> animTavi;
  /// The turtle, who grins as each scrape feels better.
  Ref<Bone2D::Armature> animTurtle;

 private:
  /// Places in `par`.
  enum Effect { kHealed };
  std::vector<int> EffectsUsed() const override { return {kHealed}; }

  Routine Intro() override;
  /// A scrape already treated in this stage has no arrow.
  bool NeedsArrow(Ref<Collider> target) const override;

  /// The stage's layer on the scrape that the tool is over.
  Ref<Node> Layer(const CollisionTriggerTool& tool) const { return tool.currentCollider->node()->Child(curToolNum_); }
  Ref<CollisionTriggerTool> StageTool(int stage) const { return bottom->Child(stage - 1)->Get<CollisionTriggerTool>(); }
  Routine NextStage(Ref<CollisionTriggerTool> done);
  Routine Dip(Ref<CollisionTriggerTool> swab);

  int hurtCount_ = 4;   // Scrapes left in this stage.
  int curToolNum_ = 1;  // The stage, from 1.
  bool dipping_ = false;
};

}  // namespace tavi::Level3
