/*
 * Plays the liver game by following its hint hands, once straight to the win and once with the
 * torch first rubbed at a place that must do nothing. Both tests take `game` turning false as the
 * end of the popup, and read progress from the torch tool and the alpha of the bubble's slot.
 */
#include "level1/liver/make_liver_popup.h"
#include "support/hand_follower.h"
#include "tools/masks/ui_mask.h"

namespace tavi::Level1 {
namespace {

using testing::Contains;
using testing::Not;

class LiverTest : public HandFollower<MakeLiverPopup> {
 protected:
  LiverTest() : HandFollower("MakeLiverPopup") {}

  Ref<CollisionTriggerTool> Torch() const { return game->Tool("FlashlightlTool"); }
  float BubbleAlpha() const { return game->animBody->GetSlot("liver")->color.a; }
};

TEST_F(LiverTest, IsWonWithTheRedLightTheSwitchAndThePurpleLight) {
  CarryAsShown();
  AwaitHand(game->handClickTip);
  EXPECT_EQ(BubbleAlpha(), 1);
  EXPECT_FALSE(Torch()->drager()->CanBePickedUp());

  TapAsShown();
  AwaitHand(game->handTip);
  EXPECT_TRUE(Torch()->Get<UIMask>()->IsEnabled());

  CarryAsShown();
  EXPECT_TRUE(RunUntil([&] { return !game; }, 5));
  EXPECT_THAT(LinesSpoken(), testing::IsSupersetOf({"23", "23-1", "24", "liver_bubble", "24-1"}));
}

TEST_F(LiverTest, EachLightFindsOnlyItsOwnPlaceAndTheHandComesBack) {
  AwaitHand(game->handTip);
  Press(Torch());
  MoveTo(Vec2(700, 130), 20);  // Round the baby.
  MoveTo(Vec2(700, 750), 20);
  Rub(1);
  Release();
  AwaitHand(game->handTip);
  EXPECT_EQ(BubbleAlpha(), 0);

  CarryAsShown();
  TapAsShown();
  AwaitHand(game->handTip);
  // The list gathers sounds from the start of the test, so it is emptied here to judge only the
  // rub that follows.
  SoundsPlayed().clear();
  Press(Torch());
  Rub(1);
  Release();
  AwaitHand(game->handTip);
  EXPECT_THAT(SoundsPlayed(), Not(Contains(testing::StartsWith("Sounds/Lv1/warning"))));

  CarryAsShown();
  EXPECT_TRUE(RunUntil([&] { return !game; }, 5));
}

}  // namespace
}  // namespace tavi::Level1
