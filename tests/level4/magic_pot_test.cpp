// The magic pot's three ways, played with the pointer as a child would.

#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "level4/magicpot/make_magic_pot_popup.h"
#include "support/game_test.h"

namespace tavi::Level4 {
namespace {

// Plays the pot popup on a bare canvas that each test builds anew, pressing, dragging and rubbing
// as a finger would. The tests judge the result from what is on show: the alpha of the ring's
// slots and the pot's layers, the active state of tools, and the clip each character is playing.
// The game answers with a delay, so time must run between an act and its check, and a test that
// carries gems first waits for the guiding hand.
class MagicPotTest : public GameTest {
 protected:
  MagicPotTest() {
    Make("{name: Canvas, tag: Canvas, Canvas: {}}");
    game = BasePopUp::Show<MakeMagicPotPopup>("MakeMagicPotPopup");
  }

  /// What a character is doing now.
  static std::string Doing(Ref<Bone2D::Armature> who) {
    // The index is cast because at() takes an unsigned one; a negative index would become a huge
    // number and fail there instead of reading a wrong clip.
    return who->Clips().at(static_cast<std::size_t>(who->AnimIndex())).name;
  }
  Color& Slot(int slot) { return game->InBg("Gems/Slot" + std::to_string(slot))->Get<Image>()->color; }
  Color& PotLayer(int layer) { return game->InBg("Pot")->Child(layer)->Get<Image>()->color; }

  Ref<MakeMagicPotPopup> game;
};

TEST_F(MagicPotTest, AGemLetGoAnywhereInTheRingGoesToItsOwnPlace) {
  ASSERT_TRUE(RunUntil([this] { return game->handTip->IsActive(); }));
  const Ref<Node> gem = game->InBottom("Gem/Gem3Tool");
  Press(gem);
  // The drop is at the ring's target and not at slot 3, so the gem must find its place by its own
  // number.
  MoveTo(ToScreen(game->InBg("Gems/RingTarget")->Position()), 20);
  Release();
  RunFor(1);
  EXPECT_EQ(Slot(3).a, 1) << "it is set in its place";
  EXPECT_FALSE(gem->IsActive());
  EXPECT_EQ(Slot(1).a, 0);
}

TEST_F(MagicPotTest, SevenGemsFillTheRingAndOnlyAFreshTouchRubsThePot) {
  ASSERT_TRUE(RunUntil([this] { return game->handTip->IsActive(); }));
  Press(game->InBottom("Gem/Gem1Tool"));
  MoveTo(ToScreen(Vec3(0, -4, 0)), 20);
  // This has to be read before Release, as the half-seen preview lasts only while the gem is held.
  EXPECT_EQ(Slot(1).a, 0.5f) << "its place is shown while it is carried";
  Release();
  RunFor(1);
  EXPECT_EQ(Slot(1).a, 0) << "a gem dropped away leaves no ghost";

  for (int gem = 1; gem <= 7; ++gem) {
    // The gems lie in two rows: 1 to 4 under Gem and 5 to 7 under Gem1, so gem 5 is found at
    // "Gem1/Gem5Tool".
    const std::string row = gem <= 4 ? "Gem/" : "Gem1/";
    Press(game->InBottom(row + "Gem" + std::to_string(gem) + "Tool"));
    MoveTo(ToScreen(game->InBg("Gems/Slot" + std::to_string(gem))->Position()), 30);
    Release();
    // The fourth gem brings in the second row, which needs the longer wait before gem 5 can be
    // pressed.
    RunFor(gem == 4 ? 2 : 0.5f);
    EXPECT_EQ(Slot(gem).a, 1) << gem;
    EXPECT_EQ(game->InBottom("Gem1")->IsActive(), gem >= 4) << gem;
  }
  ASSERT_TRUE(RunUntil([this] { return game->InBg("Gems/0/Fill")->Get<Image>()->FillAmount() == 1; }, 3));

  // A finger that was down before the rubbing began must be lifted first.
  Press(game->InBg("Pot"));
  // Three seconds with this finger down must leave layer 2 fully opaque; only the release and new
  // press below let the rubbing count.
  RunFor(3);
  EXPECT_EQ(PotLayer(2).a, 1);
  Release();
  Press(game->InBg("Pot"));
  EXPECT_TRUE(Rub(4, [this] { return game->InBottom("WandTool")->IsActive(); }));
  Release();
  // Rubbing fades layer 2 out as layer 1 comes in, so the checks allow a margin at both ends.
  EXPECT_LT(PotLayer(2).a, 0.05f);
  EXPECT_GT(PotLayer(1).a, 0.9f);
  EXPECT_FALSE(game->IsWon());

  // The wand over the ring turns the pot to gold, and the pen comes to paint it.
  ASSERT_TRUE(RunUntil([this] { return game->InBottom("WandTool")->IsActive(); }, 3));
  RunFor(1);
  Press(game->InBottom("WandTool"));
  MoveTo(ToScreen(game->InBg("Gems/RingTarget")->Position()), 20);
  EXPECT_TRUE(Rub(5, [this] { return game->InBottom("Pen")->IsActive(); }));
  Release();
  RunFor(1);
  EXPECT_TRUE(game->handTip->IsActive()) << "a hand shows the pen the way to the pot";
}

TEST_F(MagicPotTest, TheFishEndsTheGameAtOnceWhileTheSprayWaitsUnseen) {
  RunFor(2);
  EXPECT_FALSE(game->InBottom("SprayTool")->IsActive());
  // Emptying the list ties the sound found below to the tap and not to the opening.
  SoundsPlayed().clear();
  Tap(game->InBg("Fish"));
  RunFor(0.1f);
  EXPECT_THAT(SoundsPlayed(), testing::Contains("Tool/fish_jump")) << "the tap has its sound";
  ASSERT_TRUE(RunUntil([this] { return game->IsWon(); }, 3));
  EXPECT_EQ(Doing(game->animWenna), "cheer");
  EXPECT_EQ(Doing(game->animTavi), "cheer");
}

TEST_F(MagicPotTest, WennaExplainsAndBothAnswerEachSuccess) {
  ASSERT_TRUE(RunUntil([this] { return game->handTip->IsActive(); }));
  EXPECT_EQ(Doing(game->animWenna), "talk") << "she says what to do";
  Press(game->InBottom("Gem/Gem1Tool"));
  MoveTo(ToScreen(game->InBg("Gems/Slot1")->Position()), 30);
  Release();
  RunFor(0.3f);
  EXPECT_EQ(Doing(game->animWenna), "pleased");
  EXPECT_EQ(Doing(game->animTavi), "clap");
  RunFor(3);
  EXPECT_EQ(Doing(game->animTavi), "idle") << "and they settle again";
}

TEST_F(MagicPotTest, ADryKnifeIsLaidOnlyOnItsOwnPlace) {
  RunFor(2);
  const Ref<Node> knife = game->InBottom("KnifeTool");
  Press(knife);
  // The first drop is on the stone, a wrong place, and must not bring the spray; the same knife
  // must then still be there to pick up again.
  MoveTo(ToScreen(game->InBg("Stone")->Position()), 20);
  Release();
  RunFor(1);
  EXPECT_FALSE(game->InBottom("SprayTool")->IsActive());

  Press(knife);
  MoveTo(ToScreen(game->InBottom("KnifePlace")->Position()), 20);
  Release();
  ASSERT_TRUE(RunUntil([this] { return game->InBottom("SprayTool")->IsActive(); }, 3));
}

}  // namespace
}  // namespace tavi::Level4
