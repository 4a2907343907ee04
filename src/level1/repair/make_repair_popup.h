#pragma once

#include "engine/ui/button.h"
#include "levelframe/minigame/mini_game.h"

namespace tavi::Level1 {

/// Mending the baby's boat: knead the dough from the tool box, press it into the crack, scrape it flat and paint it.
class MakeRepairPopup final : public MiniGame {
 public:
  Routine OnClicBox(Ref<Button> box);
  Routine OnClickPutty(Ref<Button> putty);
  Routine OnToolPuttyHover(Ref<CollisionTriggerTool> putty);
  Routine OnToolShovelHover(Ref<CollisionTriggerTool> shovel);
  void OnToolBrushStart();
  Routine OnToolBrushEnd();
  void OnToolBrushHover(Ref<CollisionTriggerTool> brush);

  Ref<Image> blackPic;           ///< The crack.
  Ref<Bone2D::Armature> animbg;  ///< The boat, with the baby in it.
  Ref<Bone2D::Armature> keeper;  ///< Corin, who watches from behind its bow.

 private:
  /// Places in `par` that the game's steps play. The sparkle at the others is Celebrate's.
  enum Effect { kPainted = 1, kBoxOpened = 3 };
  std::vector<int> EffectsUsed() const override { return {kPainted, kBoxOpened}; }
  /// The putty's children: what it turns into.
  enum Look { kBall, kSurplus, kPatch };

  void OnStart() override;
  Routine Intro() override;

  Routine OpenBox(Ref<Node> box);
  Routine TakePutty(Ref<Node> box);
  Ref<Image> Putty(Look look) const;
  /// The front of the paint pot, which covers the brush while it stands in there.
  Ref<Image> Lip() const;

  int clickPuttyTimes_ = 2;
  bool isBack_ = true;  // The brush is in its pot, or on its way there.
};

}  // namespace tavi::Level1
