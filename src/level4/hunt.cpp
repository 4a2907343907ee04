// Step 3: the grumpy fish of the trench.

#include "level4/game_view_controller.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace tavi::Level4 {

// TODO: the hunt itself. Until it comes, the step goes straight on to its passage of the mid story.
Routine GameViewController::OnToolAnimallClick(Ref<UIToolCompleteCheck> step) {
  PlayVo(182);
  BeginStep(step);
  co_await Seconds(2.2f);
  GoOnStory();
}

}  // namespace tavi::Level4
