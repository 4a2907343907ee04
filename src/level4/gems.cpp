// Step 4: four gems dug out of the sand, picked up and brushed clean.

#include "level4/game_view_controller.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace tavi::Level4 {

// TODO: the rake, the tweezers and the clean stone. Until they come, the step goes straight on to the last passage.
void GameViewController::OnToolGemsClick(Ref<UIToolCompleteCheck> step) {
  PlayVo(186);
  BeginStep(step);
  After(2.5f, [this] { GoOnStory(); });
}

Routine GameViewController::OnEndBrushStone() { co_return; }

}  // namespace tavi::Level4
