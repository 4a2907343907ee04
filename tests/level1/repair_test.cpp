/*
 * Plays the crack-mending game: the putty is tapped, carried to the crack, scraped with the shovel
 * and painted over. Patch runs everything up to the brush, so tests of the brush start from it,
 * while tests of the scraping stop after the carry. Results are read from image alphas, the
 * putty's scale and the sounds and lines played.
 */
#include <algorithm>
#include <functional>

#include "level1/repair/make_repair_popup.h"
#include "support/hand_follower.h"

namespace tavi::Level1 {
namespace {

class RepairTest : public HandFollower<MakeRepairPopup> {
 protected:
  RepairTest() : HandFollower("MakeRepairPopup") {}

  void Patch() {
    TapAsShown(4);
    CarryAsShown();
    RubAsShown(game->Tool("ShovelTool"));
  }
  float Alpha(std::string_view path) const { return game->InBottom(path)->Get<Image>()->color.a; }
};

TEST_F(RepairTest, IsWonByFollowingTheHandsAndSpeaksEveryInstruction) {
  Patch();
  RubAsShown(game->Tool("RepairColor/BrushTool"));
  EXPECT_EQ(game->blackPic->color.a, 0);
  for (const Ref<Image> putty : game->InBottom("PuttyTool")->AllInChildren<Image>()) EXPECT_EQ(putty->color.a, 0);
  EXPECT_TRUE(RunUntil([&] { return !game; }, 5));
  EXPECT_THAT(LinesSpoken(), testing::IsSupersetOf({"repair_box", "repair_take", "21", "repair_again", "repair_press",
                                                    "22", "repair_paint"}));
}

TEST_F(RepairTest, AFingerThatRestsWithTheShovelIsShownHowToRub) {
  TapAsShown(4);
  CarryAsShown();
  // Brings the shovel to its place and leaves it held without rubbing; the tip must then appear
  // within two seconds.
  FollowHand();
  EXPECT_FALSE(game->tip->IsActive());
  RunFor(2);
  EXPECT_TRUE(game->tip->IsActive());
}

TEST_F(RepairTest, EachScrapeTakesSomePuttyAway) {
  TapAsShown(4);
  CarryAsShown();
  const Ref<Node> surplus = game->InBottom("PuttyTool/Surplus");
  std::vector<float> sizes{surplus->LocalScale().x};
  FollowHand();
  for (int stroke = 0; stroke < 3; ++stroke) {
    Rub(0.4f);
    sizes.push_back(surplus->LocalScale().x);
  }
  EXPECT_TRUE(std::ranges::is_sorted(sizes, std::greater<>())) << "it shrinks";
  // Sorting alone would let equal neighbours through: sizes of 1, 0.8, 0.8 pass the check above
  // and fail this one.
  EXPECT_TRUE(std::ranges::adjacent_find(sizes) == sizes.end()) << "at every stroke";
  EXPECT_NEAR(sizes.front(), 1, 1e-3f);
  EXPECT_LT(Alpha("PuttyTool/Surplus"), 0.9f);
}

TEST_F(RepairTest, DrummingOnThePuttyKneadsItOnlyTwice) {
  TapAsShown(2);
  const Ref<Node> putty = game->InBottom("PuttyTool");
  // The taps come a tenth of a second apart, faster than the kneading, and the extra ones must
  // neither add a knead nor leave the putty out of scale.
  for (int tap = 0; tap < 40; ++tap) {
    Tap(ToScreen(putty->Position()));
    RunFor(0.1f);
  }
  RunFor(1);
  EXPECT_THAT(SoundsPlayed(), testing::Contains("Sounds/lv1/cream").Times(2));
  EXPECT_TRUE(Near(putty->LocalScale(), Vec3(1)));
  EXPECT_TRUE(game->handTip->IsActive());
}

// Its first step is a tap, so the level's miss test passes it over: the putty is the first thing to carry.
TEST_F(RepairTest, CorinAnswersThePuttyLetGoShortOfTheCrack) {
  // MissAsShown needs someone to answer, and here the keeper is the sole watcher.
  ASSERT_THAT(game->watchers, testing::ElementsAre(game->keeper));
  TapAsShown(4);
  MissAsShown();
  EXPECT_THAT(SoundsPlayed(), testing::Contains(Stagehand::kMissSound));
  Step();
  // AnimIndex gives a position in `anims`, which has to be looked up to compare names.
  EXPECT_EQ(game->keeper->anims.at(static_cast<int>(game->keeper->AnimIndex())), Stagehand::kMissAnswer);
}

TEST_F(RepairTest, ThePotsFrontCoversTheBrushOnlyOnceItIsBack) {
  Patch();
  FollowHand();
  EXPECT_EQ(Alpha("RepairColor/lip"), 0);
  Release();
  // Two looks, at 0.3 and 0.6 seconds after the release, place the change between them: still
  // hidden while the brush is on its way, shown once it is home.
  RunFor(0.3f);
  EXPECT_EQ(Alpha("RepairColor/lip"), 0);
  RunFor(0.3f);
  EXPECT_EQ(Alpha("RepairColor/lip"), 1);
}

}  // namespace
}  // namespace tavi::Level1
