// Steps 3 and 4: the gem from the digging game cuts the shell open, and Wenna comes out. Five of her legs tingle with
// stray magic, which a tap calms; the sixth is hurt, and the leg game mends it.

#include "engine/graphics/sprite_renderer.h"
#include "frame/pages/block_layer.h"
#include "level3/game_view_controller.h"
#include "levelframe/minigame/mini_game.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi::Level3 {
namespace {

constexpr int kTinglingLegs = 5;
constexpr int kHurtLeg = 5;
constexpr Color kGone{0, 0, 0, 0};
constexpr float kSeamReach = 1.2f;  // To either side of the seam's middle, in world units.
constexpr float kUnblocked = 0.2f;  // The entrance's blocker goes at the end of the frame in which it arrives.

}  // namespace

void GameViewController::OnToolFoodClick(Ref<UIToolCompleteCheck> step) {
  // The tool stays, so that a game closed early can be opened again.
  HideHandClickTip();
  PlayVo(134);
  MiniGame::ShowForStep("MakeGemStonePopup", step->node(), &GameViewController::OnEndOfGem);
}

void GameViewController::OnEndOfGem() { Start(OfferGem()); }

Routine GameViewController::OfferGem() {
  HideFirstBar();
  const Ref<CollisionTriggerTool> gem = SceneTool("GemTool");
  co_await ObsDomoveInAndWait(gem, {.delay = 0.2f});
  co_await Seconds(kUnblocked);
  ShowGemWay(gem);
  PlayVo(137);
  SceneTool("GemTool")->colliders[0]->node()->Find("Arrow")->SetActive(true);
  animShell->ChangeSlotDisplayIndex("shell_line", 0);
  DoFadeSlotColor(animShell->GetSlot("shell_line"), Color(1), 0.5f).SetLoops(5, Loop::Yoyo);
}

// The gem cuts only while it is rubbed along the seam: the hand takes it there, and to and fro.
void GameViewController::ShowGemWay(Ref<CollisionTriggerTool> gem) {
  const Vec3 seam = animShell->GetSlot("shell_line")->node()->Child(0)->Position();
  const Vec3 along(kSeamReach, 0, 0);
  ShowPathTip({gem, seam - along, seam + along, seam - along, seam + along});
}

void GameViewController::ShowWayBack(Ref<CollisionTriggerTool> tool, Ref<Collider> target) {
  if (tool == SceneTool("GemTool") && !cutting_) return ShowGemWay(tool);
  if (tool == SceneTool("SpoonTool")) return ShowStirTip(tool);
  LevelView::ShowWayBack(tool, target);
}

Routine GameViewController::OnToolGemHover(Ref<CollisionTriggerTool> gem) {
  if (const Ref<Node> arrow = gem->colliders[0]->node()->Find("Arrow"); arrow->IsActive()) arrow->SetActive(false);
  HideMoveTip();
  co_await OnWipeHover(gem, bg->Find("liquid")->Get<SpriteRenderer>()->color, {.speed = -0.35f, .sound = "Tool/grind"});

  cutting_ = true;
  PlayTool("cut");
  PlayVo(135);
  React(animTavi, "surprised");
  animShell->ChangeSlotDisplayIndex("shell_line", -1);
  animShell->GetSlot("shell_2")->color = kGone;
  bg->Find("circle")->Get<ParticleSystem>()->Play();
  const Ref<Node> lid = animShell->GetSlot("shell_3")->node()->Child(0);
  co_await Seconds(0.5f);
  Scale(lid, 0.3f, 0.8f);
  Rotate(lid, Vec3(0, 0, 130), 0.5f);
  co_await MoveY(lid, -2.5f, 0.8f);
  animShell->GetSlot("shell_3")->color = kGone;
  PlayMagicLoop();
  GoOnPlayMidStory(&GameViewController::EndOfTool3);
}

void GameViewController::OnToolEnd(Ref<CollisionTriggerTool> gem) {
  if (!cutting_) gem->colliders[0]->node()->Find("Arrow")->SetActive(true);
}

void GameViewController::OnToolElectricClick(Ref<UIToolCompleteCheck> step) {
  BeginStep(step);
  PlayVo(141);
  OfferLeg();
}

Ref<SpriteTouch> GameViewController::Leg(int index) const { return bg->Find("Legs")->Child(index)->Get<SpriteTouch>(); }

void GameViewController::OfferLeg() { OfferTap(Leg(curLeg_)); }

Routine GameViewController::OnClickLeg(Ref<SpriteTouch> leg) {
  if (leg != Leg(curLeg_)) co_return;
  if (curLeg_ == kHurtLeg) co_return OnClickHurtLeg();
  TakeTap(leg);
  {
    const BlockLayer::Hold blocker;
    leg->node()->SetActive(false);
    animWenna->PlayAnimation(leg->node()->name, kBlend);
    PlayMagicLoop();
    PlayAt(pars[kLegCalmed], leg);
    PlayTool("click_legs");
    React(animTavi, "clap");
    co_await Seconds(2);
  }
  if (++curLeg_ == kTinglingLegs) PlayVo(142);
  OfferLeg();
}

void GameViewController::OnClickHurtLeg() {
  HideHandClickTip();
  MiniGame::ShowForStep("MakeCureLegPopup", tools[kLegStep], &GameViewController::OnEndOfCure);
}

}  // namespace tavi::Level3
