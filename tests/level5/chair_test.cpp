// The chair game: built and polished by a child who does only what the hands show.

#include <gmock/gmock.h>

#include "level5/conch/make_conch_popup.h"
#include "support/hand_follower.h"

namespace tavi::Level5 {
namespace {

class ChairTest : public HandFollower<MakeConchPopup> {
 protected:
  ChairTest() : HandFollower("MakeChairPopup") {}
};

TEST_F(ChairTest, IsBuiltAndPolishedByFollowingTheDraggingHand) {
  AwaitHand(game->handTip);
  EXPECT_FALSE(game->handClickTip->IsActive()) << "there is nothing to tap on the chair";
  EXPECT_THAT(LinesSpoken(), testing::Contains("level5/chair"));
  for (const char* place : {"back", "seat", "legL", "legR"}) {
    CarryAsShown();
    EXPECT_TRUE(RunUntil([&] { return game->animChair->GetSlot(place)->color == Color::White(); }, 2))
        << "the hand did not lead to the " << place;
  }
  CarryAsShown();  // The cloth.
  EXPECT_TRUE(RunUntil([&] { return !game; }, 5)) << "the polished chair did not end the game";
}

}  // namespace
}  // namespace tavi::Level5
