// Step 1: breakfast, made in a mini-game, and the first passage of the middle story.

#include "frame/pages/block_layer.h"
#include "frame/util/skeleton_anim_extensions.h"
#include "level2/game_view_controller.h"
#include "levelframe/minigame/mini_game.h"
#include "levelframe/story/level_story.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace tavi::Level2 {

namespace Skeletons = GameUtils::SkeletonAnimExtensions;

// The tool stays touchable, as the child may close the game before the breakfast is made.
void GameViewController::OnToolFoodClick(Ref<UIToolCompleteCheck> step) {
  HideHandClickTip();
  PlayVo(71);
  MiniGame::ShowForStep("MakeFoodPopup", step, &GameViewController::EndOfTool1);
}

// The breakfast's end, or the pencil's. At three steps the story's next passage is the steam hut's, which ends the
// steam step.
Routine GameViewController::EndOfTool1() {
  if (!midStory) co_return;
  const bool steam = StepsDone() == kSteamStep;
  if (steam) {
    tools[kSteamStep]->SetEnabled(false);
    DressForTheSteam();
    animTaviSteam->node()->SetActive(true);
    animTaviSports->node()->SetActive(false);
    animTaviSteam->PlayAnimation("standby");
  }
  const BlockLayer::Hold blocker;
  midStory->SetEnabled(true);
  co_await Seconds(0.1f);
  HideFirstBar();
  co_await Seconds(0.5f);

  ShowMidStory();
  Start(TellMidPassage(steam ? &GameViewController::EndOfTool4 : &GameViewController::OnEndEat));
}

void GameViewController::OnEndEat() {
  Skeletons::PlayAnimation(bg->Find("tool1/taviEat_anim")->Get<Skeleton>(), "changjing", false);
  HideMidStory();
  ShowFirstBar();
  SetToolDone(tools[kFoodStep]);
}

// A spoon that the scene may offer: a scoop from the bowl, and a bite.
Routine GameViewController::OnToolSpoonHover(Ref<CollisionTriggerTool> spoon) {
  HideHandTip();
  const Ref<Node> food = spoon->node()->Find("food");
  const bool full = food->IsActiveSelf();
  const Ref<Collider> wanted = spoon->colliders.at(full ? 1 : 0);
  if (spoon->currentCollider != wanted) co_return;
  co_await OnToolMoveHover(spoon, {.offset = full ? Spot(0.5f, 1.5f) : Spot(0.5f, 0.5f), .angle = 60});

  if (!full) {
    After(0.1f, [food] { food->SetActive(true); });
    Rotate(spoon, 0, 0.3f);
    spoon->drager()->SetEnabled(false);
    spoon->drager()->BackPosition(DragBackEffect::TweenPosition, 0.3f);
    co_await Seconds(0.3f);
    spoon->drager()->SetEnabled(true);
    ShowHandTip(spoon, spoon->colliders.at(1), 0.5f);
    QueueVo("level2/spoon");
    co_return;
  }
  spoon->node()->Find("powderPS")->SetActive(true);
  food->SetActive(false);
  DoMoveAway(spoon);
  DoMoveAway(bg->Find("bowl"));
  Skeletons::PlayAnimation(bg->Find("eatAnim")->Get<Skeleton>(), "2_eat", Callback<>());
}

}  // namespace tavi::Level2
