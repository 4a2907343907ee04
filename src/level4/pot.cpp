// Step 5: the magic pot, brewed in its mini-game and set down in the trench.

#include "level4/game_view_controller.h"
#include "levelframe/minigame/mini_game.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace tavi::Level4 {

void GameViewController::OnToolPotClick(Ref<UIToolCompleteCheck> /*step*/) {
  React(animWenna, "wave");
  HideHandClickTip();
  PlayVo(195);
  // EndOfTool5 is handed over to be run for the mini-game's end.
  MiniGame::ShowForStep("MakeMagicPotPopup", tools[kPotStep]->node(), &GameViewController::EndOfTool5);
}

Routine GameViewController::EndOfTool5() {
  tools[kPotStep]->SetEnabled(false);
  const Ref<CollisionTriggerTool> pot = SceneTool("MagicPotTool");
  // Not awaited, so the voice starts while the pot is still sliding in.
  ObsDomoveInAndWait(pot, {.aim = pot->colliders[0], .delay = 0.2f});
  PlayVo(201);
  // With no co_await in the body, this is what makes the function a coroutine.
  co_return;
}

Routine GameViewController::OnToolMagicPotHover(Ref<CollisionTriggerTool> pot) {
  HideHandTip();
  Scale(pot->node(), 0.8f, 0.3f);
  co_await OnToolMoveHover(pot, {});
  PlayVo(202);
  pot->node()->SetActive(false);
  // The dragged pot is hidden, and the one already standing in the stage is shown in its place.
  const Ref<Node> placed = Stage(1)->Find("Pot")->Child(0);
  placed->SetActive(true);
  Cheer(kPotPlaced, placed);
  Rejoice();
  co_await Seconds(0.5f);
  EndStep(kPotStep);
}

}  // namespace tavi::Level4
