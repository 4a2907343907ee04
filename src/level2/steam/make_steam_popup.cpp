#include "level2/steam/make_steam_popup.h"

#include "engine/scene/describe.h"
#include "level2/game_view_controller.h"

namespace tavi::Level2 {
namespace {

constexpr int kSteamStep = 3;

}  // namespace

TAVI_COMPONENT(MakeSteamPopup, MiniGame) {
  TAVI_FIELDS(animTavi);
  TAVI_METHODS(OnToolTowlHover, OnClickTowl, OnToolBandHover);
}

// The row comes in empty, and then the towel on its own.
Routine MakeSteamPopup::Intro() {
  co_await ObsDomoveInAndWait(bottom, {.delay = 0.2f});
  PlayVo(100);
  const Ref<CollisionTriggerTool> towel = Tool("TowelTool");
  ObsDomoveInAndWait(towel, {.aim = towel->colliders[0], .delay = 0.2f});
}

// The steam tool opens the game again.
void MakeSteamPopup::OnGivenUp() {
  if (const Ref<LevelView> level = LevelView::Current()) level->ShowHandClickTip(level->tools.at(kSteamStep));
}

Routine MakeSteamPopup::OnToolTowlHover(Ref<CollisionTriggerTool> towel) {
  HideHandTip();
  co_await OnToolMoveHover(towel, {});
  animTavi->ChangeSlotDisplayIndex("Mhair_1", 1);
  animTavi->ChangeSlotDisplayIndex("Bath_cap_1", 0);
  PlayTool("drop");
  towel->node()->SetActive(false);
  OfferCorner("Rbtn");
  Say({"level2/buttons"});
}

void MakeSteamPopup::OfferCorner(std::string_view name) {
  const Ref<Button> corner = InBg(name)->Get<Button>();
  corner->SetEnabled(true);
  ShowHandClickTip(corner);
}

void MakeSteamPopup::OnClickTowl(Ref<Button> corner) {
  HideHandClickTip();
  corner->SetEnabled(false);
  corner->node()->SetLocalScale(0);
  PlayTool("click3");
  const int wraps = animTavi->GetSlot("Bath_cap_1")->DisplayIndex() + 1;
  animTavi->ChangeSlotDisplayIndex("Bath_cap_1", wraps);
  React(animTavi, "happy");
  if (wraps == 1) {
    OfferCorner("Lbtn");
    return;
  }
  PlayVo(101);
  ObsDomoveInAndWait(Tool("BandTool"), {.aim = animTavi->GetSlot("Bath_cap_4"), .delay = 0.2f});
}

Routine MakeSteamPopup::OnToolBandHover(Ref<CollisionTriggerTool> band) {
  HideHandTip();
  co_await OnToolMoveHover(band, {});
  PlayTool("drop");
  band->node()->SetActive(false);
  animTavi->ChangeSlotDisplayIndex("Bath_cap_4", 0);
  Celebrate(kBanded, band);
  React(animTavi, "happy");
  PlayVo(103);
  DelayFinish(&GameViewController::OnEndOfHat, 1.5f);
}

}  // namespace tavi::Level2
