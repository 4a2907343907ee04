/*
 * Runs a brushing game on the children of "Gems", one at a time, with gemNum_ as the index of the
 * current one. OnToolGemBrushHover wipes its dirt and then hands control to the button on "Gems";
 * OnClickGem bags the gem and hands control back to the brush. The brush's drag and that button
 * are thus switched on in turn, and both handlers rely on it.
 */
#include "level4/cleanstone/make_clean_stone_popup.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "level4/game_view_controller.h"

namespace tavi::Level4 {
namespace {

constexpr int kGems = 4;
constexpr float kBrushing = -0.4f;

}  // namespace

TAVI_COMPONENT(MakeCleanStonePopup, DeepGame) { TAVI_METHODS(OnToolGemBrushHover, OnClickGem); }

Ref<Node> MakeCleanStonePopup::Gem() const { return InBg("Gems")->Child(gemNum_); }

Color& MakeCleanStonePopup::Dirt() const { return Gem()->Child(0)->Get<Image>()->color; }

void MakeCleanStonePopup::OnGivenUp() {
  if (const Ref<LevelView> level = LevelView::Current()) level->OfferNextStep();
}

Routine MakeCleanStonePopup::Intro() {
  co_await ObsDomoveInAndWait(Gem(), {.delay = 0.2f});
  Explain({"190"});
  co_await ObsDomoveInAndWait(Tool("BrushTool"), {.aim = Gem(), .delay = 0.2f});
}

Routine MakeCleanStonePopup::OnToolGemBrushHover(Ref<CollisionTriggerTool> brush) {
  HideHandTip();
  co_await OnWipeHover(brush, Dirt(), {.speed = kBrushing, .moveAway = false});
  brush->SetDragEnable(false);
  brush->drager()->BackPosition(DragBackEffect::TweenPosition, 0.5f);
  co_await Seconds(0.5f);
  const Ref<Node> gems = InBg("Gems");
  gems->Get<Button>()->SetEnabled(true);
  ShowHandClickTip(Gem());
  Explain({"level4/tap_gem"});
}

Routine MakeCleanStonePopup::OnClickGem() {
  const Ref<Node> gems = InBg("Gems");
  // Line order matters here: the button is switched off before the first wait, so a second tap
  // during the jump ends at this check and gemNum_ rises once per gem.
  if (!gems->Get<Button>()->IsEnabled()) co_return;
  HideHandClickTip();
  PlayMagicLoop();
  gems->Get<Button>()->SetEnabled(false);
  Celebrate(kToTheBag, gems);
  const Ref<Node> gem = Gem();
  Scale(gem, 0.3f, 0.5f);
  co_await Jump(gem, InBg("BagF")->Position(), 0.5f, 0.5f);
  gem->SetActive(false);

  // gemNum_ runs from 0 to 3. The fourth tap makes it 4, and from then on Gem() has no child to
  // return, so the closing steps below do not call it.
  if (++gemNum_ < kGems) {
    co_await ObsDomoveInAndWait(Gem(), {.delay = 0.2f});
    const Ref<CollisionTriggerTool> brush = Tool("BrushTool");
    brush->SetDragEnable(true);
    ShowHandTip(brush, gems);
    co_return Explain({"level4/next_gem"});
  }
  Rejoice();
  PlayVo(191);
  co_await DoMoveAway(Tool("BrushTool"));
  Celebrate(kAllInTheBag);
  DelayFinish(&GameViewController::OnEndBrushStone, 1.5f);
}

}  // namespace tavi::Level4
