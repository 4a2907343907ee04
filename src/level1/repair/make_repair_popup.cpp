/*
 * Walks through the mending in a fixed order, each stage offering what starts the next, until the
 * painting finishes the game. The putty is a single tool whose pictures, the children that Putty()
 * returns, take turns being shown and faded, so progress in scraping and painting is simply the
 * alpha of the current picture.
 */
#include "level1/repair/make_repair_popup.h"

#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"
#include "level1/game_view_controller.h"

namespace tavi::Level1 {
namespace {

constexpr float kOffLeft = -7;
constexpr float kRubSpeed = 0.3f;
constexpr float kScrapedScale = 0.5f;

}  // namespace

TAVI_COMPONENT(MakeRepairPopup, MiniGame) {
  TAVI_FIELDS(blackPic, animbg, keeper);
  TAVI_METHODS(OnClicBox, OnClickPutty, OnToolPuttyHover, OnToolShovelHover, OnToolBrushStart, OnToolBrushEnd,
               OnToolBrushHover);
}

// The box

void MakeRepairPopup::OnStart() {
  DressAsChosen(animbg);
  MiniGame::OnStart();
}

Routine MakeRepairPopup::Intro() {
  animbg->PlayAnimation("sad", 1);
  co_await Unpark(bottom);
  OfferTap(InBottom("BoxTool")->Get<Button>(), {"repair_box"});
}

// Called for both taps; whether the closed lid is still active tells them apart.
Routine MakeRepairPopup::OnClicBox(Ref<Button> box) {
  TakeTap(box);
  co_await (InBottom("BoxTool/box/close")->IsActive() ? OpenBox(box) : TakePutty(box));
}

Routine MakeRepairPopup::OpenBox(Ref<Node> box) {
  box->Find("box/close")->SetActive(false);
  box->Find("box/open")->SetActive(true);
  PlaySound("Sounds/lv1/open_box");
  par.at(kBoxOpened)->Play();
  PlaySound("Magic/magic_light");
  React(animbg, "wonder");
  co_await Seconds(0.5f);
  OfferTap(box->Get<Button>(), {"repair_take"});
}

Routine MakeRepairPopup::TakePutty(Ref<Node> box) {
  // Must leave the box before it slides away, or it would go along. Putty() also looks for it
  // directly under bottom.
  box->Find("box/open/PuttyTool")->SetParent(bottom);
  PlaySound("Sounds/lv1/fly");
  co_await MoveX(box, kOffLeft, 0.6f);
  Tool("PuttyTool")->SetTouchEnable(true);
  OfferTap(Tool("PuttyTool")->Get<Button>(), {"21"});  // "Tap the dough to squish it!"
}

// The putty

Ref<Image> MakeRepairPopup::Putty(Look look) const { return InBottom("PuttyTool")->Child(look)->Get<Image>(); }

Routine MakeRepairPopup::OnClickPutty(Ref<Button> putty) {
  TakeTap(putty);
  PlaySound("Sounds/lv1/cream");
  React(animbg, "giggle");
  co_await Scale(putty, {0.5f, 2, 0}, 0.5f);
  // The count starts at 2: the first tap springs back and is offered again, the second turns the
  // putty into a ball.
  if (--clickPuttyTimes_ > 0) {
    co_await Scale(putty, {0.8f, 1.3f, 0}, 0.5f);
    co_return OfferTap(putty, {"repair_again"});
  }

  Scale(putty, 1, 0.5f);
  Fade(putty->Get<Image>(), 0, 0.5f);
  co_await Fade(Putty(kBall), 1, 0.5f);
  Offer(putty);
  Say({"repair_press"});
}

Routine MakeRepairPopup::OnToolPuttyHover(Ref<CollisionTriggerTool> putty) {
  PlaySound("Sounds/lv1/puzzle");
  Fade(Putty(kBall), 0, 0.5f).SetEase(Ease::Linear);
  Fade(Putty(kSurplus), 1, 0.5f).SetEase(Ease::Linear);
  co_await OnToolMoveHover(putty, {.during = 0.5f});
  Putty(kPatch)->color = Color::White();
  // The crack has to be cleared as the patch takes its place: painting later fades the patch out
  // and would bring it back into view.
  blackPic->color = Color::Clear();
  React(animbg, "cheer");
  React(keeper);

  co_await BringIn(Tool("ShovelTool"));
  Say({"22", "repair_scrape"});  // "Now, the finishing touch!"
}

// Scraping and painting

Routine MakeRepairPopup::OnToolShovelHover(Ref<CollisionTriggerTool> shovel) {
  PlayRubbing("Sounds/LV1/shovel");
  const Ref<Image> surplus = Putty(kSurplus);
  const bool scraped = Rub(surplus->color, -kRubSpeed);
  // The scale follows the alpha from 1 down to 0.5: with half scraped off, it is 0.5 + 0.5 * 0.5 =
  // 0.75.
  surplus->node()->SetLocalScale(kScrapedScale +
                                 (1 - kScrapedScale) * surplus->color.a);  // Each stroke takes some away.
  if (!scraped) co_return;

  Celebrate(Putty(kSurplus));
  React(animbg, "cheer");
  React(keeper);
  HideArrow(shovel);
  shovel->SetDragEnable(false);
  shovel->hoverParticle->Stop();
  co_await MoveX(shovel, kOffLeft, 0.5f);

  co_await BringIn(InBottom("RepairColor"));
  ShowHandTip(InBottom("RepairColor"), Tool("RepairColor/BrushTool")->colliders.front());
  Say({"repair_paint"});
}

Ref<Image> MakeRepairPopup::Lip() const { return InBottom("RepairColor/lip")->Get<Image>(); }

void MakeRepairPopup::OnToolBrushStart() {
  isBack_ = false;
  Lip()->color = Color::Clear();
}

Routine MakeRepairPopup::OnToolBrushEnd() {
  // Marks the brush as back and leaves if it already was, so a repeated end without a new start
  // does nothing.
  if (std::exchange(isBack_, true)) co_return;
  co_await Seconds(0.5f);
  Lip()->color = Color::White();
}

void MakeRepairPopup::OnToolBrushHover(Ref<CollisionTriggerTool> brush) {
  PlayRubbing("Sounds/LV1/brush1");
  // Painting is the patch being rubbed out, so that what lies under it shows.
  if (!Rub(Putty(kPatch)->color, -kRubSpeed)) return;

  brush->CancelDrag();
  Celebrate(kPainted);
  animbg->PlayAnimation("delighted", 1);
  React(keeper);
  Say({});
  OnGoodTaviMusic();
  DelayFinish();
}

}  // namespace tavi::Level1
