#pragma once

#include <vector>

#include "levelframe/minigame/mini_game.h"

namespace tavi::Level5 {

/// Mending the rope ladder to Wenna's loft: its parts fly into a coil of rope and a rod, and the child puts each back
/// where it belongs. It uses nothing of the level.
class MakeLadderPopup final : public MiniGame {
 public:
  void StartAssemble(Ref<CollisionTriggerTool> tool);
  void EndAssemble(Ref<CollisionTriggerTool> tool);
  void OnToolRope(Ref<CollisionTriggerTool> rope);
  void OnToolRod(Ref<CollisionTriggerTool> rod);

  /// In the order in which they fly out. Each shows the picture "…#rope" or "…#Rod", after the tool that carries it.
  std::vector<Ref<Node>> parts;
  Ref<Bone2D::Armature> animTavi;  ///< Watching from the side, and cheering each success.

 private:
  Routine Intro() override;
  std::vector<int> EffectsUsed() const override;
  /// The parts still missing for this tool, as dark shadows with arrows, or hidden again.
  void MarkMissing(Ref<CollisionTriggerTool> tool, bool shown);
  void OnAssemble(Ref<CollisionTriggerTool> tool);

  int ropeCount_ = 2;
  int rodCount_ = 3;
};

}  // namespace tavi::Level5
