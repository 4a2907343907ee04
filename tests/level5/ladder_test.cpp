// The ladder game: its tools wait for the last part to be back at its spot.

#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "level5/ladder/make_ladder_popup.h"
#include "support/game_test.h"
#include "support/hand_follower.h"
#include "tools/drag/canvas_drag.h"

namespace tavi::Level5 {
namespace {

// Checks the ladder popup in two ways. LadderTest leaves it alone and watches for the moment its
// tools can be dragged, while LadderByHandTest carries each piece where the hand shows until the
// popup closes itself.
class LadderTest : public GameTest {
 protected:
  LadderTest() {
    Make("{name: Canvas, tag: Canvas, Canvas: {}}");
    game = BasePopUp::Show<MakeLadderPopup>("MakeLadderPopup");
  }

  bool Draggable(const char* tool) const { return game->InBottom(tool)->Get<CanvasDrag>()->IsEnabled(); }

  Ref<MakeLadderPopup> game;
};

TEST_F(LadderTest, TheToolsWaitUntilTheLastPartIsBackAtItsSpot) {
  const Ref<Node> last = game->parts.back();
  // The wait ends on the first frame in which the rope is free, so the checks below see the last
  // part at that very moment; an extra pause here would hide a part that arrives late.
  ASSERT_TRUE(RunUntil([this] { return Draggable("rope"); }, 10)) << "the tools never came free";
  EXPECT_TRUE(Draggable("Rod"));
  EXPECT_EQ(last->LocalPosition(), Vec3(0)) << "a part placed on its way would turn invisible";
  EXPECT_EQ(last->Get<Image>()->color.a, 0);
}

class LadderByHandTest : public HandFollower<MakeLadderPopup> {
 protected:
  LadderByHandTest() : HandFollower("MakeLadderPopup") {}
};

TEST_F(LadderByHandTest, IsBuiltByFollowingTheHandFromEachPartToTheNext) {
  CarryAsShown(5);  // Two ropes and three rungs.
  EXPECT_TRUE(RunUntil([&] { return !game; }, 5)) << "the ladder was never finished";
}

}  // namespace
}  // namespace tavi::Level5
