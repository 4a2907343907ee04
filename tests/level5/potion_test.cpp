// The potion game, brewed by a child who does only what the hands show.

#include <gmock/gmock.h>

#include "level5/potion/make_posion_popup.h"
#include "support/hand_follower.h"

namespace tavi::Level5 {
namespace {

class PotionTest : public HandFollower<MakePosionPopup> {
 protected:
  PotionTest() : HandFollower("MakePosionPopup") {}
};

TEST_F(PotionTest, IsBrewedByFollowingTheHands) {
  CarryAsShown();   // The dew, into the pot.
  TapAsShown(2);    // Two potions: the hand shows the second as well as the first.
  CarryAsShown(2);  // Each into the pot.
  RubAsShown(game->Tool("SpoonTool"));
  CarryAsShown();                 // The pen, dipped in the brew,
  RubAsShown(game->Tool("Pen"));  // and over the gem.
  EXPECT_TRUE(RunUntil([&] { return !game; }, 5)) << "the brew was never done";
  EXPECT_THAT(LinesSpoken(), testing::ElementsAre("208", "210", "level5/potion_pour", "level5/potion_stir",
                                                  "level5/potion_pen", "level5/potion_gem", "211"));
}

}  // namespace
}  // namespace tavi::Level5
