/*
 * Hides a target's hints, sparkles if a tool page is up, and sends the tool back.
 */
#include "tools/logic/tool_steps.h"

#include "tools/tool_page.h"
#include "tools/trimmings.h"

namespace tavi::ToolSteps {

void HideArrows(Ref<Node> target) { Trimmings::Show({target->Find("Arrow"), target->Find("UIArrow")}, false); }

void Sparkle(Vec3 position, bool newParticle) {
  if (ToolPage* page = ToolPage::Current()) page->PlayQuanpingsmallParticleAt(position, newParticle);
}

void SendHome(Ref<CollisionTriggerTool> tool, Callback<> whenHome) {
  // Added before the return starts, so that even an instant arrival finds it.
  tool->drager()->OnTweenOverActionOnce.Add(tool, whenHome);
  tool->drager()->BackPosition();
}

}  // namespace tavi::ToolSteps
