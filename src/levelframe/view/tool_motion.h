#pragma once

#include "engine/motion/tweens.h"

namespace tavi {

class CollisionTriggerTool;

/// Where a tool goes to do its work.
struct HoverPose {
  Spot offset{0, 0};    ///< From its target, in world units.
  float during = 0.3f;  ///< For the move, and again for the turn.
  float angle = 0;
};

/// How tools come and go, in a level and in a mini-game alike. None of these blocks input or makes a sound.
namespace ToolMotion {

/// These two activate a node and bring it back to where it stands from beyond the nearer side of the screen.
Tween SlideIn(Ref<Node> node, float delay, bool punch);
Tween JumpIn(Ref<Node> node, float delay);
/// Off the nearer side. It stays active.
Tween MoveAway(Ref<Node> node);
/// Takes a tool out of the child's hand, moves it to its current target and then turns it.
Routine MoveOntoTarget(Ref<CollisionTriggerTool> tool, HoverPose pose);

}  // namespace ToolMotion
}  // namespace tavi
