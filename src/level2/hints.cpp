#include "level2/hints.h"

#include "engine/physics/collider.h"
#include "tools/drag/canvas_drag.h"
#include "tools/drag/collision_trigger_tool.h"

namespace tavi::Level2 {
namespace {

/// Once it is home.
constexpr float kGlideHome = 0.6f;

void PointAgain(MiniGame& game, Ref<CollisionTriggerTool> tool) {
  // A tool whose work is over, or that the game is moving, has its dragging off.
  if (!tool || !tool->node()->IsActive() || !tool->drager()->IsEnabled() || !tool->drager()->canDrag() ||
      tool->drager()->IsHeld()) {
    return;
  }
  if (game.handTip->IsActive() || game.handClickTip->IsActive()) return;
  for (const Ref<Collider> target : tool->LiveTargets()) {
    if (target->node()->IsActive()) return game.ShowHandTip(tool, target);
  }
}

}  // namespace

void PointAgainWhenDropped(MiniGame& game) {
  for (const Ref<CollisionTriggerTool> tool : game.node()->AllInChildren<CollisionTriggerTool>(Search::All)) {
    if (!tool->drager()) continue;
    tool->onToolEnd.Add(&game, [&game, tool] { game.After(kGlideHome, [&game, tool] { PointAgain(game, tool); }); });
  }
}

}  // namespace tavi::Level2
