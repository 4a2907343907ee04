// The herb soak, played as a child plays it.

#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "level2/legspa/make_leg_spa_popup.h"
#include "support/hand_follower.h"

namespace tavi::Level2 {
namespace {

class LegSpaTest : public HandFollower<MakeLegSpaPopup> {
 protected:
  LegSpaTest() : HandFollower("MakeLegSpaPopup") {}

  void HerbsIn() {
    TapAsShown();     // The fire.
    CarryAsShown(3);  // The salt and the two herbs.
  }
  Ref<Button> Knob() const { return game->InBg("switch")->Get<Button>(); }
};

// Stirring on after the salt has turned golden, the spoon goes home all the same, and the knob is offered to put the
// fire out.
TEST_F(LegSpaTest, StirringPastTheGoldenSaltStillOffersTheKnob) {
  HerbsIn();
  FollowHand();
  Rub(8);
  Release();
  EXPECT_TRUE(RunUntil([this] { return Knob()->IsEnabled() && game->handClickTip->IsActive(); }, 3));
}

// Let go of in the middle of the stirring, the spoon glides home and the hand shows it to the pot again; stirred on,
// the salt turns golden.
TEST_F(LegSpaTest, ASpoonLetGoOfInMidStirIsShownToThePotAgain) {
  HerbsIn();
  FollowHand();
  Rub(1.5f);
  Release();
  ASSERT_TRUE(RunUntil([this] { return game->handTip->IsActive(); }, 2)) << "no hand";
  FollowHand();
  EXPECT_TRUE(Rub(8, [this] { return Knob()->IsEnabled(); }));
  Release();
}

}  // namespace
}  // namespace tavi::Level2
