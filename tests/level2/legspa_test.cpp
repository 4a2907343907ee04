// The herb soak, played as a child plays it.

#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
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
  Color& Salt(std::string_view slot) const { return game->animStove->GetSlot(slot)->color; }
  bool SpoonInPot() const { return game->animStove->GetSlot("spoonIn")->DisplayIndex() >= 0; }
  float SpoonAlpha() const {
    const Ref<CanvasGroup> group = game->InBottom("SpoonTool")->Get<CanvasGroup>();
    return group ? group->alpha : 1;
  }
};

// Stirring on after the salt has turned golden, the spoon goes home all the same, and the knob is offered to put the
// fire out, over water that is wholly golden.
TEST_F(LegSpaTest, StirringPastTheGoldenSaltStillOffersTheKnob) {
  HerbsIn();
  FollowHand();
  Rub(8);
  Release();
  EXPECT_TRUE(RunUntil([this] { return Knob()->IsEnabled() && game->handClickTip->IsActive(); }, 3));
  EXPECT_EQ(Salt("pot_salt2").a, 1);
  EXPECT_FALSE((game->animStove->GetSlot("pot_salt1")->DisplayIndex() >= 0));
  EXPECT_FALSE(SpoonInPot()) << "the spoon is out of the pot once the stirring is done";
  EXPECT_EQ(SpoonAlpha(), 1);
}

// The spoon is shown into the pot's mouth, and while it stirs there it is drawn in the pot, not held in front of it.
TEST_F(LegSpaTest, TheSpoonStirsInThePot) {
  HerbsIn();
  AwaitHand(game->handTip);
  const Vec2 spoon = Fingertip(game->handTip);
  RunFor(0.8f);
  EXPECT_TRUE(Near(Fingertip(game->handTip), ToScreen(game->InBg("PotTarget")->Position()), 2));
  Press(spoon);
  MoveTo(Fingertip(game->handTip), 40);
  Rub(1);
  EXPECT_TRUE(SpoonInPot());
  EXPECT_EQ(SpoonAlpha(), 0) << "the spoon in the hand is not drawn besides";
  MoveTo(ToScreen(game->InBg("switch")->Position()), 10);  // Off the pot, still held.
  RunFor(0.1f);
  EXPECT_FALSE(SpoonInPot());
  EXPECT_EQ(SpoonAlpha(), 1);
  Release();
}

// Let go of in the middle of the stirring, the spoon comes out of the pot and glides home, and the hand shows it to
// the pot again, with the line, and nothing else is offered; stirred on, the salt turns golden.
TEST_F(LegSpaTest, ASpoonLetGoOfInMidStirIsShownToThePotAgain) {
  HerbsIn();
  FollowHand();
  Rub(1.5f);
  const float half = Salt("pot_salt2").a;
  EXPECT_GT(half, 0.2f);
  Release();
  EXPECT_FALSE(SpoonInPot());
  ASSERT_TRUE(RunUntil([this] { return game->handTip->IsActive(); }, 2)) << "no hand";
  const Vec2 spoon = Fingertip(game->handTip);
  RunFor(0.8f);
  const Vec2 pot = Fingertip(game->handTip);
  EXPECT_TRUE(Near(pot, ToScreen(game->InBg("PotTarget")->Position()), 2));
  EXPECT_FALSE(Knob()->IsEnabled());
  EXPECT_FALSE(game->handClickTip->IsActive());
  EXPECT_THAT(LinesSpoken(), testing::Contains("91").Times(2)) << "the stirring line again";
  EXPECT_EQ(Salt("pot_salt2").a, half) << "what was stirred stays stirred";
  Press(spoon);
  MoveTo(pot, 40);
  EXPECT_TRUE(Rub(8, [this] { return Knob()->IsEnabled(); }));
  Release();
  EXPECT_EQ(Salt("pot_salt2").a, 1);
}

}  // namespace
}  // namespace tavi::Level2
