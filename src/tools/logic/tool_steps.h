#pragma once

#include "tools/drag/collision_trigger_tool.h"

/// What the handlers of CommonToolLogicManager share.
namespace tavi::ToolSteps {

void HideArrows(Ref<Node> target);
void Sparkle(Vec3 position, bool newParticle = false);
/// Sends the tool back, and calls back once when it is home.
void SendHome(Ref<CollisionTriggerTool> tool, Callback<> whenHome);

}  // namespace tavi::ToolSteps
