// The talk and Tavi's sun hat in the lighthouse garden, from level 2's toy box.

#include <gmock/gmock.h>

#include "engine/graphics/sprite_renderer.h"
#include "levelframe/screens/decorate_popup.h"
#include "levelframe/screens/talk_popup.h"
#include "levelframe/view/level_view.h"
#include "support/toy_box_level.h"

namespace tavi {
namespace {

// Each test here gets the whole of level 2 from the toy box, and reaches a popup through its entry
// button, which Offers looks for once the step before it is finished.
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
  // The count comes from the popup itself, so a talk with more or fewer bubbles is still played to
  // its end.
  for (std::size_t bubble = 0; bubble < talk->bubbles.size(); ++bubble) {
    const Ref<Node> next = talk->talk->btnNext;
    // A next button that is active but still growing is not tapped; past 0.9 of its size it counts
    // as ready. A failure prints the number of the bubble.
    ASSERT_TRUE(RunUntil([&] { return next->IsActive() && next->LocalScale().x > 0.9f; }, 15)) << bubble;
    Tap(next);
  }
  // The lambda reads talk anew on each check, and the Ref turns false once the popup is gone.
  EXPECT_TRUE(RunUntil([&] { return !talk; }, 4));
  EXPECT_EQ(view->StepsDone(), 1) << "the talk finishes no step";
}

TEST_F(Level2ScreensTest, TheHatComesWithTheSecondStepAndClosesWithNoCallToTheLevel) {
  FinishStep(0);
  EXPECT_FALSE(Offers("DecoratePopup"));
  Shut();
  FinishStep(1);
  ASSERT_TRUE(Offers("DecoratePopup"));
  // Only what is heard after the entry is tapped may count for the check of the opening line.
  SoundsPlayed().clear();
  Tap(Named("DecoratePopupEntry"));
  RunFor(3);
  const Ref<BaseDecoratePopupController> hat = On<BaseDecoratePopupController>("DecoratePopup");
  EXPECT_EQ(hat->ShownGroup(), hat->pencilIcons);
  EXPECT_THAT(SoundsPlayed(), testing::Contains("Vo/decorate/start"));
  EXPECT_TRUE(hat->messageKey.empty());

  // The pattern files count from 1: there is no 0.
  Tap(hat->node()->Find("Container/Content/BottomUI/FirstBar/Patterns"));
  RunFor(1.5f);
  // Every icon is tried, so one whose number leads to no picture shows up by its name.
  for (const Ref<Node> icon : hat->patternIcons->Children()) {
    Tap(icon);
    RunFor(0.3f);
    EXPECT_TRUE(hat->baseDecorateItem->pattern->sprite) << icon->name;
  }
  Tap(hat->node()->Find("Container/Content/CloseBtn"));
  EXPECT_TRUE(RunUntil([&] { return !hat; }, 3));
  // The two steps are those that FinishStep finished, 0 and 1.
  EXPECT_EQ(view->StepsDone(), 2) << "the hat finishes no step";
}

TEST_F(Level2ScreensTest, TheHatSaysWhatToDoAgainToAChildWhoOnlyLooks) {
  FinishStep(0);
  Shut();
  FinishStep(1);
  ASSERT_TRUE(Offers("DecoratePopup"));
  Tap(Named("DecoratePopupEntry"));
  // The first saying has to be over and cleared from the list before the wait, or it would pass
  // for the repeat.
  ASSERT_TRUE(RunUntil([this] { return std::ranges::count(SoundsPlayed(), "Vo/decorate/start") == 1; }, 5));
  SoundsPlayed().clear();
  RunFor(20);
  EXPECT_THAT(SoundsPlayed(), testing::Contains("Vo/decorate/start")) << "said again";

  SoundsPlayed().clear();
  const Ref<Node> crayons =
      On<BaseDecoratePopupController>("DecoratePopup")->node()->Find("Container/Content/BottomUI/FirstBar/Pens");
  // Three taps 4 seconds apart make 12 seconds of play, in which the reminder has to stay away.
  for (int look = 0; look < 3; ++look) {
    Tap(crayons);
    RunFor(4);
  }
  EXPECT_THAT(SoundsPlayed(), testing::Not(testing::Contains("Vo/decorate/start"))) << "not to a child who plays";
}

}  // namespace
}  // namespace tavi
