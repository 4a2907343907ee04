/*
 * Plays the herb-picking game in its two halves: three rows of herbs tapped into the basket, then
 * roots dug with the shovel and tapped out. FillTheBasket has to come before DigAt, because the
 * shovel belongs to the second half. The later tests check the limits on input: which herb answers
 * a tap, in what order pits may be dug and which root a rub frees.
 */
#include "level1/pick/make_pick_popup.h"
#include "support/hand_follower.h"

namespace tavi::Level1 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class PickTest : public HandFollower<MakePickPopup> {
 protected:
  PickTest() : HandFollower("MakePickPopup") {}

  void PickRow(std::vector<Ref<Button>> row) {
    AwaitHand(game->handClickTip);
    for (const Ref<Button> tuft : row) {
      Tap(tuft);
      // Only one herb is picked at a time, so a tap made too soon after the last would be lost.
      RunFor(2);
    }
  }
  void FillTheBasket() {
    CarryAsShown();
    for (const auto& row : {game->grass1, game->grass2, game->grass3}) PickRow(row);
  }
  void DigAt(const std::string& pit) {
    AwaitHand(game->handTip);
    const Ref<CollisionTriggerTool> shovel = game->Tool("ShovelTool");
    Press(shovel);
    // Moves sideways at the shovel's own height until it is level with the pit, and only then goes
    // to it, so a nearer pit is not dug on the way.
    MoveTo(Vec2(PointOf(game->InBottom(pit)).x, PointOf(shovel).y), 20);  // Round the nearest pit.
    Carry(shovel->drager(), PointOf(game->InBottom(pit)));
    Release();
  }
  int SprigsInBasket() const {
    return static_cast<int>(std::ranges::count_if(game->InBg("bg1/Basket/Grass")->Children(),
                                                  [](Ref<Node> sprig) { return sprig->IsActive(); }));
  }
};

TEST_F(PickTest, IsWonWithNineHerbsAndThreeDigsForEachRoot) {
  FillTheBasket();
  EXPECT_EQ(SprigsInBasket(), 9);
  for (int root = 0; root < 3; ++root) {
    CarryAsShown(3);
    TapAsShown();
  }
  EXPECT_TRUE(RunUntil([&] { return !game; }, 6));

  EXPECT_THAT(LinesSpoken(), IsSupersetOf({"23", "pick_daisies", "f_great", "pick_lavender", "f_nice", "pick_mint",
                                           "f_perfect", "24", "pick_pull", "pick_next", "pick_done"}));
  // IsSupersetOf would accept a line spoken twice, so the single telling is checked apart.
  EXPECT_THAT(LinesSpoken(), Contains("25").Times(1));
  std::string flights;
  for (const std::string& sound : SoundsPlayed()) {
    // Keeps the last character of each flight's sound: nine herbs count 1 to 5, then start over
    // and stop at 4.
    if (sound.starts_with("Sounds/lv1/lizi_")) flights += sound.back();
  }
  EXPECT_EQ(flights, "123451234");
}

TEST_F(PickTest, OnlyTheOfferedRowCanBePickedAndOneHerbAtATime) {
  CarryAsShown();
  AwaitHand(game->handClickTip);
  // Of these four taps just the second counts: the first is on a row not yet offered, and the last
  // two come while that herb is being picked.
  for (const Ref<Button> tuft : {game->grass2[0], game->grass1[2], game->grass1[2], game->grass1[0]}) Tap(tuft);
  RunFor(4);
  EXPECT_EQ(SprigsInBasket(), 1);
  EXPECT_EQ(game->grass1[2]->node()->LocalScale().x, 0);
}

TEST_F(PickTest, PitsCanBeDugInAnyOrderAndTheShovelWaitsForTheRoot) {
  FillTheBasket();
  const Ref<CollisionTriggerTool> shovel = game->Tool("ShovelTool");
  // Pit 3 gets its three digs with one at pit 2 in between, so each pit must keep its own count.
  for (const char* pit : {"3", "2", "3", "3"}) DigAt(pit);
  AwaitHand(game->handClickTip);
  RunFor(1);
  EXPECT_TRUE(Near(game->handClickTip->Position(), game->InBg("bg2/plant3")->Position()));
  EXPECT_FALSE(shovel->drager()->CanBePickedUp());
  EXPECT_FALSE(game->handTip->IsActive());

  TapAsShown();
  AwaitHand(game->handTip);
  EXPECT_THAT(shovel->LiveTargets(), ElementsAre(shovel->colliders[0], shovel->colliders[1]));
}

TEST_F(PickTest, TheRubbingShovelFreesOnlyTheFirstRoot) {
  FillTheBasket();
  AwaitHand(game->handTip);
  const Ref<CollisionTriggerTool> shovel = game->Tool("ShovelTool");
  // Calls the hover handler directly. 250 strokes at the second pit must leave the first root
  // locked; the same number at the first pit frees it.
  for (const int pit : {1, 0}) {
    shovel->currentCollider = shovel->colliders[pit];
    for (int stroke = 0; stroke < 250; ++stroke) game->OnToolShovelHover(shovel);
    EXPECT_EQ(game->InBg("bg2/plant1/root")->Get<Button>()->IsEnabled(), pit == 0);
  }
  EXPECT_FALSE(game->InBg("bg2/plant2/root")->Get<Button>()->IsEnabled());
}

}  // namespace
}  // namespace tavi::Level1
