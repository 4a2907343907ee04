// The mirror step, played as the hands show it, up to the wand's fire.

#include <gmock/gmock.h>

#include "level5/level_page_manager.h"
#include "support/level_player.h"

namespace tavi::Level5 {
namespace {

class MirrorTest : public LevelPlayer {
 protected:
  MirrorTest() {
    SkipToFirstStep("Level5");
    view = LevelPageManager::Instance->gameViewController;
    view->HideHandClickTip();
    for (int done = 0; done < 2; ++done) view->SetToolDone(view->tools[done]);
    RunFor(6);
    SoundsPlayed().clear();
  }

  /// Presses where the drag hand starts and goes to where it ends, and leaves the finger down.
  void FollowHand() {
    AwaitHand(ui->handTip);
    const Vec2 start = ToScreen(ui->handTip->Position());
    RunFor(0.8f);
    const Vec2 end = ToScreen(ui->handTip->Position());
    Press(start);
    MoveTo(end, 40);
  }
  void CarryAsShown() {
    FollowHand();
    Release();
  }

  Ref<GameViewController> view;
};

TEST_F(MirrorTest, AFewWavesOfTheWandLightTheFireUnderTheBowl) {
  Tap(view->tools[2]);
  ASSERT_TRUE(RunUntil([this] { return Heard("Vo/218"); }, 2)) << testing::PrintToString(SoundsPlayed());
  CarryAsShown();  // The silver, into the bowl.
  ASSERT_TRUE(RunUntil([this] { return Heard("Tool/metal"); }, 2));
  TapAsShown();  // The second bottle opens,
  ASSERT_TRUE(RunUntil([this] { return Heard("Tool/botton_open"); }, 2));
  CarryAsShown();  // is filled at the gem's water,
  ASSERT_TRUE(RunUntil([this] { return Heard("Tool/add_water"); }, 2));
  CarryAsShown();  // and poured into the bowl.
  ASSERT_TRUE(RunUntil([this] { return Heard("Vo/level5/wave_wand"); }, 10));

  AwaitHand(ui->handTip);                                                // It sways to and fro beside the wand.
  WaveOver(Named("WandTool"), view->bg->Find("bowl/WandTarget"), 1.5f);  // What a small child gives it first.
  ASSERT_TRUE(Heard("Sounds/LV5/magic_wand")) << "the wand never reached the bowl";
  EXPECT_TRUE(RunUntil([this] { return Heard("Tool/fire"); }, 1)) << "the wand wants more waving than that";
}

}  // namespace
}  // namespace tavi::Level5
