// The road to the island: the necklace, the way it opens and the island's pieces.

#include <gmock/gmock.h>

#include "level3/road/make_find_road_popup.h"
#include "support/hand_follower.h"

namespace tavi::Level3 {
namespace {

class RoadTest : public HandFollower<MakeFindRoadPopup> {
 protected:
  RoadTest() : HandFollower("MakeFindRoadPopup") {}

  std::string TaviPlays() const { return game->animTavi->anims.at(static_cast<int>(game->animTavi->AnimIndex())); }
};

TEST_F(RoadTest, TaviAnswersEachTapOfTheNecklace) {
  TapAsShown();
  RunFor(0.2f);
  EXPECT_EQ(TaviPlays(), "clap") << "the necklace rises";
  TapAsShown();
  RunFor(0.2f);
  EXPECT_EQ(TaviPlays(), "cheer") << "the way opens";
}

}  // namespace
}  // namespace tavi::Level3
