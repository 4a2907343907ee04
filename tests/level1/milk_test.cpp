/*
 * Plays the milk game from the kettle to the spoons, and then its side paths: too little water,
 * too much, a pot taken away, an empty spoon and an early close. The helpers build on each other:
 * WarmTheWater goes through StartReading, and PourTo must follow it, since it waits for the next
 * hint and then watches the fill of the bottle's water image.
 */
#include "frame/audio/audio_manager.h"
#include "level1/milk/make_milk_popup.h"
#include "support/hand_follower.h"

namespace tavi::Level1 {
namespace {

using testing::Contains;
using testing::Not;

class MilkTest : public HandFollower<MakeMilkPopup> {
 protected:
  MilkTest() : HandFollower("MakeMilkPopup") {}

  void StartReading() {
    CarryAsShown();
    TapAsShown();
    CarryAsShown();
  }
  void WarmTheWater() {
    StartReading();
    TapAsShown();
  }
  // Comes back with the pot still held and the water still rising, so the caller decides how the
  // pouring ends: by letting go, by moving off or by holding on.
  void PourTo(float level) {
    FollowHand();
    ASSERT_TRUE(RunUntil([&] { return Water() >= level; }));
  }
  float Water() const { return game->InBottom("BottleTool/water")->Get<Image>()->FillAmount(); }
  static bool Beeping() { return static_cast<bool>(AudioManager::Instance()->GetMusicByPath("Tool/number")); }

  // Set after the base class is constructed, so `game` can already be asked for the tool.
  Ref<CollisionTriggerTool> pot = game->Tool("PotTool");
};

TEST_F(MilkTest, IsWonByFollowingTheHandsAndSpeaksEveryInstruction) {
  WarmTheWater();
  PourTo(0.9f);
  Release();
  CarryAsShown(6);
  TapAsShown(3);
  EXPECT_TRUE(RunUntil([&] { return !game; }, 5));

  EXPECT_THAT(LinesSpoken(), testing::ElementsAre("milk_kettle", "milk_stove_on", "31", "milk_stove_off", "32",
                                                  "milk_stop", "35", "milk_scoop", "milk_sprinkle", "milk_spoons_1",
                                                  "milk_sprinkle", "milk_spoons_2", "milk_sprinkle", "36"));
}

TEST_F(MilkTest, LiftingTheFingerStopsThePouringAndKeepsTooLittleWater) {
  const Vec3 onTheStove = pot->node()->Position();
  WarmTheWater();
  PourTo(0.5f);
  Release();
  RunFor(3);
  EXPECT_NEAR(Water(), 0.5f, 0.02f);
  EXPECT_THAT(SoundsPlayed(), Contains("Vo/33"));
  EXPECT_TRUE(Near(pot->node()->Position(), onTheStove));
}

TEST_F(MilkTest, APotHeldAgainstTheBottlePoursIntoItsMouth) {
  WarmTheWater();
  PourTo(0.94f);
  EXPECT_FALSE(game->tip->IsActive());
  EXPECT_LT(glm::distance(Vec2(pot->node()->Position()), Vec2(game->InBg("PourSpot")->Position())), 0.05f);
}

TEST_F(MilkTest, AChildWhoDoesNothingIsToldTwiceMoreAndAgainAfterATouch) {
  RunFor(60);
  // The first telling and two reminders make three. The list is not cleared, so the one after the
  // touch brings the count to four.
  EXPECT_THAT(LinesSpoken(), Contains("milk_kettle").Times(3));

  Press(game->Tool("KettleTool"));
  RunFor(9);
  EXPECT_THAT(LinesSpoken(), Contains("milk_kettle").Times(4));
}

TEST_F(MilkTest, TakingThePotBackToTheStoveStopsThePouringToo) {
  WarmTheWater();
  PourTo(0.86f);
  MoveTo(game->InBg("Stove/fire"), 15);
  RunFor(3);
  EXPECT_THAT(SoundsPlayed(), Contains("Vo/35"));
  EXPECT_FALSE(pot->node()->IsActive());
}

TEST_F(MilkTest, TooMuchWaterEmptiesTheBottleForAnotherTry) {
  WarmTheWater();
  // The first round lets go at 0.96. The second holds on until the level drops below 0.9, so the
  // bottle empties with the pot still in the hand. Either way the line must be spoken once, not
  // again on release.
  for (const bool overflow : {false, true}) {
    SoundsPlayed().clear();
    PourTo(0.96f);
    if (overflow) RunUntil([&] { return Water() < 0.9f; });
    Release();
    RunFor(0.28f);
    EXPECT_THAT(SoundsPlayed(), Contains("Vo/34").Times(1));
    EXPECT_THAT(SoundsPlayed(), Not(Contains("Vo/33")));
    EXPECT_LT(Water(), 0.01f);
  }
  PourTo(0.9f);
  Release();
  EXPECT_THAT(SoundsPlayed(), Contains("Vo/35"));
}

TEST_F(MilkTest, AnEmptySpoonDoesNothingAtTheBottle) {
  WarmTheWater();
  PourTo(0.9f);
  Release();
  AwaitHand(game->handTip);
  const Ref<CollisionTriggerTool> spoon = game->Tool("SpoonTool");
  Press(spoon);
  MoveTo(game->InBottom("BottleTool"), 40);
  // Shows that the spoon did reach the bottle, without which its still being held would prove
  // nothing.
  EXPECT_EQ(spoon->currentCollider, spoon->colliders[1]);
  EXPECT_TRUE(spoon->drager()->IsHeld());
}

TEST_F(MilkTest, ClosingDuringTheReadingStopsTheBeeping) {
  StartReading();
  // The beeping must have begun before the close, or its absence afterwards would pass for
  // nothing.
  ASSERT_TRUE(RunUntil(Beeping));
  Tap(Named("CloseBtn"));
  RunFor(1.6f);
  EXPECT_FALSE(game);
  EXPECT_FALSE(Beeping());
}

}  // namespace
}  // namespace tavi::Level1
