// The grotto's search and Wenna's necklace, from level 5's toy box.

#include <algorithm>

#include "engine/motion/animator.h"
#include "frame/Bone2D/armature.h"
#include "levelframe/screens/hidden_objects_popup.h"
#include "levelframe/screens/jigsaw_second_pop_controller.h"
#include "levelframe/view/level_view.h"
#include "support/toy_box_level.h"

namespace tavi {
namespace {

class Level5ScreensTest : public ToyBoxLevelTest {
 protected:
  Level5ScreensTest() : ToyBoxLevelTest("Level5") {}
};

TEST_F(Level5ScreensTest, TheSearchComesAfterTheFirstStepAndClosesItselfWhenAllIsFound) {
  EXPECT_FALSE(Offers("HiddenObjectsPopup"));
  Shut();
  FinishStep(0);
  ASSERT_TRUE(Offers("HiddenObjectsPopup"));
  Tap(Named("HiddenObjectsPopupEntry"));
  RunFor(3);
  // This reference turns false once the popup is destroyed, which is how the test later sees that
  // the search has closed.
  const Ref<HiddenObjectsPopup> search = On<HiddenObjectsPopup>("HiddenObjectsPopup");
  ASSERT_TRUE(search->watcher);
  const auto clip = [&search] { return search->watcher->animator->CurrentClip()->name; };
  std::vector<std::string> answers;
  // The loop walks a copy, so it holds even if a find changes the bar's own list.
  for (const Ref<Node> thing : std::vector(search->bar->targetHiddContentList)) {
    Tap(thing);
    RunFor(0.3f);
    answers.push_back(clip());
    // Only the first find gets two more seconds, enough for the cheer to end. The later finds
    // follow 0.3 seconds apart, so each must set off the cheer again or keep it going.
    if (answers.size() == 1) {
      RunFor(2);
      EXPECT_EQ(clip(), "idle") << "Wenna goes back to watching";
    }
  }
  EXPECT_EQ(std::ranges::count(answers, "cheer"), std::ssize(answers)) << "Wenna cheers every find";
  EXPECT_TRUE(RunUntil([&] { return !search; }, 5));
  EXPECT_EQ(view->StepsDone(), 1);
}

TEST_F(Level5ScreensTest, TheNecklaceComesAfterTheFirstStepAndItsEndIsPraised) {
  EXPECT_FALSE(Offers("JigsawNecklacePopup"));
  Shut();
  FinishStep(0);
  ASSERT_TRUE(Offers("JigsawNecklacePopup"));
  Tap(Named("JigsawNecklacePopupEntry"));
  RunFor(3);
  const Ref<JigsawSecondPopController> necklace = On<JigsawSecondPopController>("JigsawNecklacePopup");
  ASSERT_TRUE(necklace);
  // Opening may have played voices of its own, so a "Vo/" sound found below must come after the
  // message.
  SoundsPlayed().clear();
  // The message goes straight to the view with the popup as its argument, which spares the test
  // from laying the jigsaw's pieces.
  view->node()->Send("OnJigsawNecklaceDone", necklace);
  EXPECT_TRUE(std::ranges::any_of(SoundsPlayed(), [](const std::string& sound) { return sound.starts_with("Vo/"); }));
  Tap(necklace->node()->Find("Container/CloseBtn"));
  EXPECT_TRUE(RunUntil([&] { return !necklace; }, 3));
  EXPECT_EQ(view->StepsDone(), 1);
}

}  // namespace
}  // namespace tavi
