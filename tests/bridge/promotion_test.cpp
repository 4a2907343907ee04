/*
 * Plays the rate prompt, the more-games button and the more-games sprite by tapping nodes and
 * letting game time pass, then checks what comes of it: saved progress, an opened panel, a toast,
 * a started program, a position or a scale. The prompt is run once for each way of leaving it,
 * from a fresh start each time. The waits between taps matter, because popups, toasts and slides
 * need time to finish before the next check means anything.
 */
#include <gmock/gmock.h>

#include "bridge/bridge_test.h"
#include "bridge/promotion/more_games.h"
#include "engine/scene/loader.h"
#include "frame/pages/unlock_manager.h"
#include "frame/popups/base_pop_up.h"

namespace tavi {
namespace {

using testing::ElementsAre;

using PromotionTest = BridgeTest;

TEST_F(PromotionTest, EachWayOutOfTheRatePromptIsRemembered) {
  const struct {
    std::vector<const char*> taps;
    bool rated;
    int levelsCounted;
  } cases[] = {
      {{"btnClose"}, false, 0},
      {{"btnNotNow", "NoButton"}, false, 0},
      {{"btnRateus"}, true, 0},
      {{"btnNotNow", "YesButton"}, true, 3},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.taps.back());
    // The file goes before the restart, so that neither the answer nor the level count of the case
    // before carries over into this one.
    std::filesystem::remove(Host().GetStorage().DataFolder() + "/settings.txt");
    Restart();
    Launch();
    const UnlockManager& progress = UnlockManager::instance();
    for (int level = 0; level < 3; ++level) progress.SaveLvCompleteCount();

    BasePopUp::Show("RateUsPopUp");
    RunFor(3);
    for (const char* button : test.taps) {
      Tap(Named(button));
      RunFor(4);
    }
    EXPECT_EQ(progress.GetRateused(), test.rated);
    EXPECT_EQ(progress.GetLvCompleteCount(), test.levelsCounted);
    EXPECT_EQ(Panel(), test.rated ? "DeviceStore" : "");
    EXPECT_EQ(Named("Canvas")->ChildCount(), 0);
  }
}

TEST_F(PromotionTest, TheMoreGamesButtonOpensItsAddressOrSaysThatItHasNone) {
  const Ref<Node> button = Instantiate("MoreGamesButton", Named("Canvas"));
  Tap(button);
  EXPECT_EQ(ToastText(), "There are no other games to show yet.");
  EXPECT_THAT(SoundsPlayed(), testing::Contains("Vo/toast/no_games"));
  RunFor(4);

  button->Get<MoreGameButton>()->androidUrl = "https://example.org";
  Tap(button);
  // The first toast has run out during the four seconds above, so an empty text here means that
  // the second tap raised none.
  EXPECT_EQ(ToastText(), "");
  EXPECT_THAT(Host().programsStarted, ElementsAre(ElementsAre("xdg-open", "https://example.org")));
}

TEST_F(PromotionTest, TheMoreGamesButtonSlidesInAfterItsDelay) {
  const Ref<Node> button = Make(R"(
    use: MoreGamesButton
    MoreGameButton: {autoShow: true, showDelay: 1}
    UIEffect: {autoShow: false, appearDirection: Left, appearOffset: 5})",
                                Named("Canvas"));
  const Ref<Node> dormant = Make("BridgeMoreGameButton: {}");
  // At 0.9 s the delay of 1 s is not over, so the button still stands at its offset, 5 to the
  // left; by 1.9 s it has arrived.
  RunFor(0.9f);
  EXPECT_NEAR(button->Position().x, -5, 1e-3);
  RunFor(1);
  EXPECT_NEAR(button->Position().x, 0, 1e-3);
  EXPECT_FALSE(dormant);
}

TEST_F(PromotionTest, TheMoreGamesSpriteBouncesFromItsFirstScaleUnlessItIsCovered) {
  const Ref<Node> sprite = Make("{scale: 2, CircleCollider: {radius: 1}, MoreGameAnim: {}}");
  Tap(sprite);
  Step(5);
  Press(sprite);
  Step(12);
  // 2.14 is 1.07 times the scale of 2. The press lands in the middle of the tap's bounce, so a
  // scale taken afresh at that moment would miss this value and would not settle back at 2.
  EXPECT_NEAR(sprite->LocalScale().x, 2.14f, 1e-3);
  Release();
  RunFor(0.3f);
  EXPECT_TRUE(Near(sprite->LocalScale(), {2, 2, 1}));

  Make("{space: canvas, anchors: stretch, Image: {}}", Named("Canvas"));
  Tap(sprite);
  Step(5);
  EXPECT_EQ(sprite->LocalScale().x, 2);
}

}  // namespace
}  // namespace tavi
