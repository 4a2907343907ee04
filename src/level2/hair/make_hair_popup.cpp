#include "level2/hair/make_hair_popup.h"

#include "engine/scene/describe.h"
#include "level2/game_view_controller.h"

namespace tavi::Level2 {
namespace {

constexpr int kTies = 3;

}  // namespace

TAVI_COMPONENT(MakeHairPopup, MiniGame) {
  TAVI_FIELDS(animTavi);
  TAVI_METHODS(OnToolCombHover, OnToolStringHover);
}

Routine MakeHairPopup::Intro() {
  PointAgainWhenHome(bottom);
  const Ref<CollisionTriggerTool> comb = Tool("CombTool");
  ObsDomoveInAndWait(comb, {.aim = comb->colliders[0], .delay = 0.2f});
  PlayVo(81);
  co_return;
}

// Closed before the last tie: the sport tool opens the game again.
void MakeHairPopup::OnGivenUp() {
  if (const Ref<LevelView> level = LevelView::Current()) level.As<GameViewController>()->GoOnHair();
}

// The untidy hair fades while the comb moves over it, and stays as far as it got when the comb is lifted.
Routine MakeHairPopup::OnToolCombHover(Ref<CollisionTriggerTool> comb) {
  HideHandTip();
  co_await OnWipeHover(comb, animTavi->GetSlot("hair_1")->color, {.speed = -0.3f});
  Celebrate(kDone, InBg("Tavi"));
  React(animTavi, "happy");
  co_await Seconds(0.5f);  // As long as the comb takes to leave.
  BringInTie();
  Say({"level2/hair_string"});
}

Tween MakeHairPopup::BringInTie() {
  const Ref<CollisionTriggerTool> tie = Tool("StringTool");
  tie->SetDragEnable(true);
  return ObsDomoveInAndWait(tie, {.aim = tie->colliders[0], .delay = 0.2f});
}

Routine MakeHairPopup::OnToolStringHover(Ref<CollisionTriggerTool> tie) {
  HideHandTip();
  co_await OnToolMoveHover(tie, {});
  PlayTool("drop");
  Celebrate(kTied, tie);
  animTavi->ChangeSlotDisplayIndex("String_1", stringNum++);
  React(animTavi, "happy");
  if (stringNum < kTies) {
    tie->drager()->BackPosition(DragBackEffect::Immediately, 0.5f);
    BringInTie();
    Say({"level2/hair_next"});
    co_return;
  }
  Celebrate(kDone, InBg("Tavi"));
  tie->node()->SetActive(false);
  DelayFinish(&GameViewController::OnEndOfHair, 1.2f);
}

}  // namespace tavi::Level2
