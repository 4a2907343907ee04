// Step 4: the milk is made in a mini-game, and then the baby drinks it.

#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "level1/game_view_controller.h"
#include "levelframe/minigame/mini_game.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace tavi::Level1 {

// The tool stays touchable, as the child may close the game before the milk is made.
void GameViewController::OnToolMilkClick(Ref<UIToolCompleteCheck> step) {
  HideHandClickTip();
  PlayVo(30);  // "Let's make some milk!"
  MiniGame::ShowForStep("MakeMilkPopup", step, &GameViewController::OnEndOfMakeMilk);
}

void GameViewController::OnEndOfMakeMilk() {
  tools[kMilkStep]->SetEnabled(false);
  HideFirstBar();
  const Ref<CollisionTriggerTool> bottle = SceneTool("BottleTool");
  ObsDomoveInAndWait(bottle, {.aim = bottle->colliders[0]});
  QueueVo("level1/bottle");
}

Routine GameViewController::OnToolBottleHover(Ref<CollisionTriggerTool> bottle) {
  const Ref<Node> mouth = bottle->currentCollider;
  HideHandTip();
  animBg2->PlayAnimation("latching", kBlend);
  Scale(bottle, mouth->LocalScale(), 0.8f);
  co_await OnToolMoveHover(bottle, {.during = 0.8f, .angle = mouth->Angles().z});

  PlayTool("drink");
  PlayTool("infant");
  animBg2->PlayAnimation("drinking", kBlend);
  co_await Fill(bottle->node()->Find("hun")->Get<Image>(), 0, 2).SetEase(Ease::Linear);

  bottle->drager()->BackPosition(DragBackEffect::TweenPosition, 0.5f);
  bottle->drager()->SetEnabled(false);  // Once home it could be picked up again.
  PlayTool("baby_smile");
  Celebrate(kCared, mouth);
  React(animBg2, "pleased", "sleepy");
  React(keeperRoom);
  co_await Seconds(0.5f);
  co_await Retire(bottle);
  EndStep(kMilkStep);
}

}  // namespace tavi::Level1
