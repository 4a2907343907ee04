// The talk in the lighthouse garden, from level 2's toy box.

#include "levelframe/screens/talk_popup.h"
#include "levelframe/view/level_view.h"
#include "support/toy_box_level.h"

namespace tavi {
namespace {

class Level2ScreensTest : public ToyBoxLevelTest {
 protected:
  Level2ScreensTest() : ToyBoxLevelTest("Level2") {}
};

TEST_F(Level2ScreensTest, TheTalkComesAfterTheFirstStepAndClosesItselfAfterItsLastBubble) {
  EXPECT_FALSE(Offers("TalkPopup"));
  Shut();
  FinishStep(0);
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
