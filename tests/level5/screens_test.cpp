// The grotto's search and Wenna's necklace, from level 5's toy box.

#include <algorithm>

#include "levelframe/screens/hidden_objects_popup.h"
#include "levelframe/screens/jigsaw_second_pop_controller.h"
#include "levelframe/view/level_view.h"
#include "support/game_test.h"

namespace tavi {
namespace {

class Level5ScreensTest : public GameTest {
 protected:
  Level5ScreensTest() {
    StartIn("Level5");
    RunFor(4);
    Tap(Named("SkipBtn"));
    RunFor(4);
    view = LevelView::Current();
  }
  /// Opens the toy box, and tells whether it holds the game.
  bool Offers(const std::string& popup) {
    Tap(Named("ToyBox")->Find("OpenBtn"));
    RunFor(1);
    return static_cast<bool>(Node::FindByName(popup + "Entry"));
  }
  void Shut() {
    Tap(Named("ToyBox")->Find("Tray/Box/ShutBtn"));
    RunFor(1);
  }
  void FinishFirstStep() {
    view->SetToolDone(view->tools[0]);
    RunFor(6);
  }

  Ref<LevelView> view;
};

TEST_F(Level5ScreensTest, TheSearchComesAfterTheFirstStepAndClosesItselfWhenAllIsFound) {
  EXPECT_FALSE(Offers("HiddenObjectsPopup"));
  Shut();
  FinishFirstStep();
  ASSERT_TRUE(Offers("HiddenObjectsPopup"));
  Tap(Named("HiddenObjectsPopupEntry"));
  RunFor(3);
  const Ref<HiddenObjectsPopup> search = On<HiddenObjectsPopup>("HiddenObjectsPopup");
  for (const Ref<Node> thing : std::vector(search->bar->targetHiddContentList)) {
    Tap(thing);
    RunFor(0.3f);
  }
  EXPECT_TRUE(RunUntil([&] { return !search; }, 5));
  EXPECT_EQ(view->StepsDone(), 1);
}

TEST_F(Level5ScreensTest, TheNecklaceComesAfterTheFirstStepAndItsEndIsPraised) {
  EXPECT_FALSE(Offers("JigsawNecklacePopup"));
  Shut();
  FinishFirstStep();
  ASSERT_TRUE(Offers("JigsawNecklacePopup"));
  Tap(Named("JigsawNecklacePopupEntry"));
  RunFor(3);
  const Ref<JigsawSecondPopController> necklace = On<JigsawSecondPopController>("JigsawNecklacePopup");
  ASSERT_TRUE(necklace);
  SoundsPlayed().clear();
  view->node()->Send("OnJigsawNecklaceDone", necklace);
  EXPECT_TRUE(std::ranges::any_of(SoundsPlayed(), [](const std::string& sound) { return sound.starts_with("Vo/"); }));
  Tap(necklace->node()->Find("Container/CloseBtn"));
  EXPECT_TRUE(RunUntil([&] { return !necklace; }, 3));
  EXPECT_EQ(view->StepsDone(), 1);
}

}  // namespace
}  // namespace tavi
