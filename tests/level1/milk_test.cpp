#include <gmock/gmock.h>

#include "frame/audio/audio_manager.h"
#include "level1/milk/make_milk_popup.h"
#include "support/game_test.h"

namespace tavi::Level1 {
namespace {

using testing::Contains;
using testing::Not;

/// Plays as a child would who does what the hands show.
class MilkTest : public GameTest {
 protected:
  MilkTest() {
    Make("{name: Canvas, tag: Canvas, Canvas: {}}");
    game = BasePopUp::Show<MakeMilkPopup>("MakeMilkPopup");
    pot = game->Tool("PotTool");
  }

  void AwaitHand(Ref<Node> hand) {
    ASSERT_TRUE(RunUntil([hand] { return hand->IsActive(); }));
  }
  /// Presses where the drag hand starts, and goes to where it ends. The finger stays down.
  void FollowHand() {
    AwaitHand(game->handTip);
    const Vec2 start = Fingertip(game->handTip);
    RunFor(0.8f);
    const Vec2 end = Fingertip(game->handTip);
    Press(start);
    MoveTo(end, 40);
  }
  void Carry() {
    FollowHand();
    Release();
  }
  void TapHand() {
    AwaitHand(game->handClickTip);
    RunFor(0.5f);
    Tap(Fingertip(game->handClickTip));
  }
  static Vec2 Fingertip(Ref<Node> hand) {
    return Vec2(hand->Position()) * kPixelsPerUnit + Vec2(kScreenWidth, kScreenHeight) / 2.f;
  }

  void StartReading() {
    Carry();
    TapHand();
    Carry();
  }
  void WarmTheWater() {
    StartReading();
    TapHand();
  }
  void PourTo(float level) {
    FollowHand();
    ASSERT_TRUE(RunUntil([&] { return Water() >= level; }));
  }
  float Water() const { return game->InBottom("BottleTool/water")->Get<Image>()->FillAmount(); }
  static bool Beeping() { return static_cast<bool>(AudioManager::Instance()->GetMusicByPath("Tool/number")); }

  Ref<MakeMilkPopup> game;
  Ref<CollisionTriggerTool> pot;
};

TEST_F(MilkTest, IsWonByFollowingTheHandsAndSpeaksEveryInstruction) {
  WarmTheWater();
  PourTo(0.9f);
  Release();
  for (int trip = 0; trip < 6; ++trip) Carry();
  for (int shake = 0; shake < 3; ++shake) TapHand();
  EXPECT_TRUE(RunUntil([&] { return !game; }, 5));

  std::erase_if(SoundsPlayed(), [](const std::string& sound) { return !sound.starts_with("Vo/"); });
  EXPECT_THAT(SoundsPlayed(), testing::ElementsAre("Vo/milk_kettle", "Vo/milk_stove_on", "Vo/31", "Vo/milk_stove_off",
                                                   "Vo/32", "Vo/35", "Vo/milk_scoop", "Vo/milk_sprinkle",
                                                   "Vo/milk_spoons_1", "Vo/milk_spoons_2", "Vo/36"));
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
  EXPECT_EQ(spoon->currentCollider, spoon->colliders[1]);
  EXPECT_TRUE(spoon->drager()->IsHeld());
}

TEST_F(MilkTest, ClosingDuringTheReadingStopsTheBeeping) {
  StartReading();
  ASSERT_TRUE(RunUntil(Beeping));
  Tap(Named("CloseBtn"));
  RunFor(1.6f);
  EXPECT_FALSE(game);
  EXPECT_FALSE(Beeping());
}

}  // namespace
}  // namespace tavi::Level1
