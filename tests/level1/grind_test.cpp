/*
 * Plays the grinding game by doing what the hint hand shows, and leaves that path at chosen points
 * to try something else. The fixture's helpers are consecutive stages: DryRoots, which includes
 * TakeMatch and Wash, has to come first, and then two rounds of GrindAndPour win the game. They
 * all act through the inherited game reference, which turns false once the popup is gone, so its
 * nodes must be read before that.
 */
#include "frame/audio/audio_manager.h"
#include "level1/grind/make_grind_popup.h"
#include "levelframe/ui/toy_box.h"
#include "support/hand_follower.h"

namespace tavi::Level1 {
namespace {

class GrindTest : public HandFollower<MakeGrindPopup> {
 protected:
  GrindTest() : HandFollower("MakeGrindPopup") {}

  // The three roots are washed in three separate holds. Each pass picks the water up again and
  // rubs until one target fewer is left, counting 2, 1, 0, or fails after 3 s.
  void Wash() {
    const Ref<CollisionTriggerTool> water = game->Tool("WaterTool");
    for (int left = 2; left >= 0; --left) {
      FollowHand();
      EXPECT_TRUE(Rub(3, [&] { return water->targetColliderCount() == left; }));
      Release();
    }
  }
  // Ends with the match ready but unlit, so that a test can take it to the fire too early. The two
  // further carries in DryRoots get the fire burning.
  void TakeMatch() {
    CarryAsShown(3);
    Wash();
    CarryAsShown();
    TapAsShown();
  }
  void DryRoots() {
    TakeMatch();
    CarryAsShown(2);
  }
  // This is one round: three things carried, the pestle rubbed, and a tap to pour.
  void GrindAndPour() {
    CarryAsShown(3);
    RubAsShown(Pestle());
    TapAsShown();
  }

  float Alpha(std::string_view path) const { return game->InBg(path)->Get<Image>()->color.a; }
  // The fire is known by its sound: the manager finds music under this path while it burns and
  // nothing once it is out.
  static bool Crackling() {
    return static_cast<bool>(AudioManager::Instance()->GetMusicByPath("Sounds/lv1/wood_fire"));
  }
  Ref<CollisionTriggerTool> Pestle() const { return game->Tool("PestleTool"); }
};

TEST_F(GrindTest, IsWonByFollowingTheHandsAndSpeaksEveryInstruction) {
  DryRoots();
  GrindAndPour();
  GrindAndPour();
  RunFor(2);
  EXPECT_EQ(Alpha("bg2/bowl/Medicine/yao"), 0);
  EXPECT_TRUE(Near(game->InBg("bg2/bowl3/yao")->LocalScale(), Vec3(1)));
  EXPECT_GT(Pestle()->node()->Position().x, 6) << "out of sight, though the mortar has tipped to pour";
  // The popup closes by itself after the win, so everything read from game has to come above this
  // line.
  EXPECT_TRUE(RunUntil([&] { return !game; }, 5));

  EXPECT_FALSE(Crackling());
  // "grind_pour" is listed twice because a superset needs a separate match for each entry, so the
  // line must be spoken in both rounds.
  EXPECT_THAT(LinesSpoken(), testing::IsSupersetOf({"grind_lay", "26", "27", "grind_match_box", "grind_strike",
                                                    "grind_light", "grind_roots", "28", "grind_pour", "grind_grass",
                                                    "grind_again", "grind_pour", "grind_done"}));
}

TEST_F(GrindTest, JoinsTheToyBoxAfterThreeStepsAndLeavesTheLevelWhereItWas) {
  // A failed assertion inside the lambda leaves the lambda but not the test.
  const auto tapWhenShown = [this](Ref<Node> button) {
    ASSERT_TRUE(RunUntil([button] { return button->IsActive(); }));
    RunFor(1);
    Tap(button);
    RunFor(1);
  };
  Restart();
  StartIn("Level1");
  RunFor(5);
  tapWhenShown(Named("SkipBtn"));
  const Ref<Node> toyBox = On<ToyBox>("ToyBox")->button;
  tapWhenShown(toyBox);
  // Before any step is done the toy box offers the repair game but not yet this one.
  EXPECT_FALSE(Node::FindByName("MakeGrindPopupEntry"));
  tapWhenShown(Named("MakeRepairPopupEntry"));
  RunFor(1);
  tapWhenShown(Named("MakeRepairPopup")->Find("Container/CloseBtn"));

  const Ref<LevelView> level = LevelView::Current();
  for (const int step : {0, 1, 2}) level->SetToolDone(level->tools.at(step));
  RunFor(3);
  tapWhenShown(toyBox);
  tapWhenShown(Named("MakeGrindPopupEntry"));
  // The fixture's game went with the restart. The helpers below work through this member, so it
  // has to point at the popup that the toy box opened.
  game = On<MakeGrindPopup>("MakeGrindPopup");
  DryRoots();
  GrindAndPour();
  GrindAndPour();
  SoundsPlayed().clear();
  RunFor(10);
  EXPECT_FALSE(game);
  EXPECT_THAT(SoundsPlayed(), testing::Contains("UI/tool_done").Times(1));
  // Three steps were marked done by hand above; winning a game from the toy box must not add a
  // fourth.
  EXPECT_EQ(level->StepsDone(), 3);
  EXPECT_TRUE(toyBox->IsActive());
}

TEST_F(GrindTest, TheWaterRunsOnlyOverAMuddyRoot) {
  CarryAsShown(3);
  FollowHand();
  const Ref<CollisionTriggerTool> water = game->Tool("WaterTool");
  Rub(0.5f);
  EXPECT_TRUE(water->hoverParticle->IsPlaying());
  EXPECT_GT(game->progress->Value(), 0.05f);

  // The count falls from 3 to 2 when the first root is clean. Rubbing on at the same place must
  // then stop the water.
  ASSERT_TRUE(Rub(3, [&] { return water->targetColliderCount() == 2; }));
  Rub(0.2f);
  EXPECT_FALSE(water->hoverParticle->IsPlaying());
}

TEST_F(GrindTest, AnUnlitMatchLightsNothingAndTheHandComesBack) {
  TakeMatch();
  AwaitHand(game->handTip);
  const Ref<CollisionTriggerTool> match = game->Tool("MatchTool");
  Press(match);
  MoveTo(game->InBottom("FireTarget"), 40);
  // The match is over the fire target and has been noticed there, so it is being unlit, and not a
  // missed target, that keeps the fire out.
  EXPECT_EQ(match->currentCollider, match->colliders[1]);
  EXPECT_FALSE(Crackling());
  EXPECT_FALSE(game->handTip->IsActive());
  Release();

  CarryAsShown(2);
  EXPECT_TRUE(Crackling());
}

TEST_F(GrindTest, ClosingWhileTheFireBurnsPutsItOut) {
  DryRoots();
  ASSERT_TRUE(Crackling());
  Tap(Named("CloseBtn"));
  RunFor(1.6f);
  EXPECT_FALSE(game);
  // The sound is kept by the audio manager and not by the popup, so it could outlast the game if
  // closing did not stop it.
  EXPECT_FALSE(Crackling());
}

TEST_F(GrindTest, ThePestleLeavesTheMortarAndThePowderStays) {
  DryRoots();
  CarryAsShown(3);
  const Ref<Node> pestle = Pestle();
  FollowHand();
  Rub(1);
  // While it grinds, the pestle hangs under a node of the mortar; pulled away, it returns to the
  // bottom layer.
  EXPECT_EQ(pestle->Parent(), game->InBg("bg2/bowl/P"));

  MoveTo(Vec2(100, 1000), 20);
  EXPECT_EQ(pestle->Parent(), game->bottom);
  const float ground = Alpha("bg2/bowl/Medicine/yao");
  EXPECT_GT(ground, 0.25f);
  const float crushed = game->InBg("bg2/bowl/Medicine/Left")->LocalScale().x;
  EXPECT_LT(crushed, 0.8f) << "the roots shrink with every stroke";
  // The same rubbing away from the mortar must change nothing, so the powder and the root are
  // compared for exact equality.
  Rub(1);
  EXPECT_EQ(Alpha("bg2/bowl/Medicine/yao"), ground);
  EXPECT_EQ(game->InBg("bg2/bowl/Medicine/Left")->LocalScale().x, crushed);
}

}  // namespace
}  // namespace tavi::Level1
