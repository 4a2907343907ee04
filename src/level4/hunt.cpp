// Step 3: the grumpy fish of the trench, shooed off one tap at a time.

#include "level4/game_view_controller.h"
#include "level4/mole.h"
#include "levelframe/indicators/progress_indicator.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace tavi::Level4 {

Routine GameViewController::OnToolAnimallClick(Ref<UIToolCompleteCheck> step) {
  React(animWenna, "wave");
  PlayVo(182);
  BeginStep(step);
  Start(StartMoleGame());
  co_return;
}

Routine GameViewController::StartMoleGame() {
  const Ref<Node> game = bg->Find("MoleManager");
  game->SetActive(true);
  co_await game->Get<MoleManager>()->Game();
  pars[kHuntWon]->Play();
  PlayMagicLoop();
  Rejoice();
  PlayVo(183);
  EndOfFindAllAnimall();
}

// A fish that came out after the last tap is still out, and its tap hand with it: both go now.
void GameViewController::EndOfFindAllAnimall() {
  HideHandClickTip();
  bg->Find("MoleManager")->SetActive(false);
  progress->hideProgress();
  After(2.2f, [this] { GoOnStory(); });
}

}  // namespace tavi::Level4
