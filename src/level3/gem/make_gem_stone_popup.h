#pragma once

#include "engine/ui/button.h"
#include "frame/Bone2D/armature.h"
#include "levelframe/minigame/mini_game.h"

namespace tavi::Level3 {

/// Digging for the gem that cuts the shell: three holes dug in the sand, their sand swept off, and the gem that shines
/// in the last one tapped.
class MakeGemStonePopup final : public MiniGame {
 public:
  Routine OnToolDiggerHover(Ref<CollisionTriggerTool> digger);
  Routine OnToolBroomHover(Ref<CollisionTriggerTool> broom);
  Routine OnClickGem(Ref<Button> gem);
  /// Says one of its two lines at every other call.
  void PlayGoodSounds();

  /// Tavi, who watches, and answers what the child does.
  Ref<Bone2D::Armature> animTavi;

 private:
  /// Places in `par`.
  enum Effect { kFinalBurst, kTrail, kHoleDug = 4, kGemShine };
  std::vector<int> EffectsUsed() const override { return {kFinalBurst, kTrail, kHoleDug, kGemShine}; }

  Routine Intro() override;
  void OnGivenUp() override;

  Ref<Node> Hole(int index) const { return InBg("Hole")->Child(index); }
  Routine Shining();

  int curHole_ = 0;  // The hole that is being dug; 3 once all are.
  int curSoundsindex_ = 0;
};

}  // namespace tavi::Level3
