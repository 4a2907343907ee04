/*
 * Tweens tools on and off the screen. An entrance takes the node's present position as its goal,
 * shifts the node aside and brings it back, so the node must stand in its final place beforehand.
 */
#include "levelframe/view/tool_motion.h"

#include "engine/physics/collider.h"
#include "tools/drag/collision_trigger_tool.h"

namespace tavi::ToolMotion {
namespace {

constexpr float kOffScreen = 8;
constexpr float kEntranceTime = 0.6f;

/// Returns how far along x it was moved.
float PutInTheWings(Ref<Node> node) {
  const float shift = node->Position().x < 0 ? -kOffScreen : kOffScreen;
  node->SetPosition(node->Position() + Vec3(shift, 0, 0));
  node->SetActive(true);
  return shift;
}

}  // namespace

Tween SlideIn(Ref<Node> node, float delay, bool punch) {
  const float shift = PutInTheWings(node);
  if (punch) PunchScale(node, 0.1f, 0.4f).SetDelay(delay + kEntranceTime);
  // Relative, so it undoes the shift: a node at x = -3 is put at -11 and moves by +8.
  return MoveX(node, -shift, kEntranceTime).Relative().SetEase(Ease::OutBack, 0.5f).SetDelay(delay);
}

Tween JumpIn(Ref<Node> node, float delay) {
  // Read before the shift, since Jump needs the place itself.
  const Vec3 home = node->Position();
  PutInTheWings(node);
  PunchScale(node, 0.1f, 0.3f).SetDelay(delay + kEntranceTime);
  return Jump(node, home, 2, kEntranceTime).SetDelay(delay);
}

// An absolute goal: a tool at x = 3 ends at 8. One at exactly 0 leaves to the left.
Tween MoveAway(Ref<Node> node) { return MoveX(node, node->Position().x > 0 ? kOffScreen : -kOffScreen, 0.5f); }

Routine MoveOntoTarget(Ref<CollisionTriggerTool> tool, HoverPose pose) {
  tool->SetDragEnable(false);
  co_await Move(tool, tool->currentCollider->node()->Position() + pose.offset.value, pose.during);
  // Already at the angle, it does not wait out a turn.
  const bool turned = std::abs(DeltaAngle(tool->node()->Angles().z, pose.angle)) < 0.01f;
  if (!turned) co_await Rotate(tool, pose.angle, pose.during);
}

}  // namespace tavi::ToolMotion
