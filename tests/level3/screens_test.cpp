// Wenna's music box, from level 3's toy box.

#include <algorithm>

#include "levelframe/screens/jigsaw_second_pop_controller.h"
#include "levelframe/view/level_view.h"
#include "support/toy_box_level.h"

namespace tavi {
namespace {

// Plays level 3 far enough for the toy box to offer the jigsaw box, then raises the box's end
// directly and checks the praise, the closing and the step count.
class Level3ScreensTest : public ToyBoxLevelTest {
 protected:
  Level3ScreensTest() : ToyBoxLevelTest("Level3") {}
};

TEST_F(Level3ScreensTest, TheMusicBoxComesWithTheThirdStepAndItsEndIsPraised) {
  for (int step = 0; step < 2; ++step) FinishStep(step);
  EXPECT_FALSE(Offers("JigsawBoxPopup"));
  Shut();
  FinishStep(2);
  ASSERT_TRUE(Offers("JigsawBoxPopup"));
  Tap(Named("JigsawBoxPopupEntry"));
  RunFor(3);
  const Ref<JigsawSecondPopController> box = On<JigsawSecondPopController>("JigsawBoxPopup");
  ASSERT_TRUE(box);
  // Emptied so that no Vo/f_ line from the earlier steps can satisfy the check below.
  SoundsPlayed().clear();
  box->OnFinished.Raise();
  LevelView::Current()->node()->Send("OnJigsawBoxDone", box);
  EXPECT_TRUE(std::ranges::any_of(SoundsPlayed(), [](const std::string& sound) { return sound.starts_with("Vo/f_"); }));
  Tap(box->node()->Find("Container/CloseBtn"));
  // Nothing reassigns box, so it turns false only when the controller it refers to is gone; hiding
  // the popup would not do.
  EXPECT_TRUE(RunUntil([&] { return !box; }, 3));
  EXPECT_EQ(LevelView::Current()->StepsDone(), 3) << "the box finishes no step";
}

}  // namespace
}  // namespace tavi
