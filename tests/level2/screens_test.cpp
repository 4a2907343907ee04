// The talk in the lighthouse garden, from level 2's toy box.

#include "levelframe/screens/talk_popup.h"
#include "levelframe/view/level_view.h"
#include "support/game_test.h"

namespace tavi {
namespace {

class Level2ScreensTest : public GameTest {
 protected:
  Level2ScreensTest() {
    StartIn("Level2");
    RunFor(4);
    Tap(Named("SkipBtn"));
    RunFor(4);
  }
  /// Opens the toy box, and tells whether it holds the game.
  bool Offers(const std::string& popup) {
    Tap(Named("ToyBox")->Find("OpenBtn"));
    RunFor(1);
    return static_cast<bool>(Node::FindByName(popup + "Entry"));
  }
};

TEST_F(Level2ScreensTest, TheTalkComesAfterTheFirstStepAndClosesItselfAfterItsLastBubble) {
  const Ref<LevelView> view = LevelView::Current();
  EXPECT_FALSE(Offers("TalkPopup"));
  Tap(Named("ToyBox")->Find("Tray/Box/ShutBtn"));
  RunFor(1);
  view->SetToolDone(view->tools[0]);
  RunFor(6);
  ASSERT_TRUE(Offers("TalkPopup"));
  Tap(Named("TalkPopupEntry"));
  RunFor(2);
  const Ref<TalkPopup> talk = On<TalkPopup>("TalkPopup");
  for (std::size_t bubble = 0; bubble < talk->bubbles.size(); ++bubble) {
    const Ref<Node> next = talk->talk->btnNext;
    ASSERT_TRUE(RunUntil([&] { return next->IsActive() && next->LocalScale().x > 0.9f; }, 15)) << bubble;
    Tap(next);
  }
  EXPECT_TRUE(RunUntil([&] { return !talk; }, 4));
  EXPECT_EQ(view->StepsDone(), 1) << "the talk finishes no step";
}

}  // namespace
}  // namespace tavi
