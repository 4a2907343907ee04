// Step 5: the magic pot, brewed in its mini-game and set on its stone.

#include "level4/game_view_controller.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace tavi::Level4 {

// TODO: the magic pot's mini-game. Until it comes, the pot appears on its stone at once.
void GameViewController::OnToolPotClick(Ref<UIToolCompleteCheck> step) {
  PlayVo(195);
  BeginStep(step);
  Stage(1)->Find("Pot/Placed")->SetActive(true);
  Cheer(kPotPlaced, Stage(1)->Find("Pot/Placed"));
  After(0.5f, [this] { EndStep(kPotStep); });
}

Routine GameViewController::EndOfTool5() { co_return; }

}  // namespace tavi::Level4
