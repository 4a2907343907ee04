// What a straight play by the automatic player does not show: the other ways, the wrong ways and the hints.

#include <gmock/gmock.h>

#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/particle_system.h"
#include "engine/ui/image.h"
#include "frame/pages/block_layer.h"
#include "level4/cleanstone/make_clean_stone_popup.h"
#include "level4/level_page_manager.h"
#include "level4/mole.h"
#include "level4/stories.h"
#include "support/level_player.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/sprite/sprite_drag.h"
#include "tools/sprite/sprite_drag_hover_listener.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi::Level4 {
namespace {

// Plays single situations of level 4 by tapping, dragging and holding, and reads the outcome from
// the scene's nodes, the sounds played and the hint hands. The fixture stops at the first step,
// whose garden is child 0 of the view's bg. Tests of later steps call SkipTo, which changes to the
// trench, child 1, and opens the wanted tool; others enable or start the objects they need
// directly. Animations take game time, so the tests wait for a visible result or run a fixed while
// before the next action.
class Level4Test : public LevelPlayer {
 protected:
  Level4Test() {
    SkipToFirstStep("Level4");
    view = LevelPageManager::Instance->gameViewController;
  }

  /// Opens a later step in the trench, as the steps before it would have left it.
  void SkipTo(int step) {
    view->HideHandClickTip();
    view->bg->Find("0")->SetActive(false);
    view->bg->Find("1")->SetActive(true);
    // The steps before the wanted one are marked done in order, and only then is its tool tapped:
    // SkipTo(3) finishes tools 0, 1 and 2 and taps tool 3.
    for (int done = 0; done < step; ++done) view->SetToolDone(view->tools[done]);
    RunFor(6);
    // Cleared after the wait, so that what the skipped steps played is not counted as the opened
    // step's.
    SoundsPlayed().clear();
    Tap(view->tools[step]);
  }

  // Hides the base class's Deliver of the same name. The call inside must stay qualified, or it
  // would call itself without end. The extra tenth of a second gives the drop time to act before a
  // test looks.
  void Deliver(Ref<Node> thing, Ref<Node> target) {
    LevelPlayer::Deliver(thing, target);
    RunFor(0.1f);
  }

  Ref<GameViewController> view;
};

TEST_F(Level4Test, TheBasketTakesTheLastStickerAndWennaPraisesEveryOtherOne) {
  Tap(view->tools[0]);
  // The bar can be active while input is still blocked, so both are awaited before the stickers
  // are tapped.
  ASSERT_TRUE(RunUntil([this] { return ui->secondBar->IsActive() && !IsBlocked(); }, 6));
  RunFor(2.5f);
  const Ref<Node> icons = Named("BasketIcons");
  ASSERT_TRUE(ui->handClickTip->IsActive()) << "a hand shows the stickers";
  EXPECT_TRUE(Near(ui->handClickTip->Position(), icons->Child(0)->Position())) << "at the first, once it is in";
  for (const int icon : {1, 4, 2}) {
    Tap(icons->Child(icon));
    RunFor(1);
  }
  const Ref<Image> sticker = view->sceneTools->Find("BasketTool/dec")->Get<Image>();
  // Children count from 0 and the pictures from 1, so the last tap, on child 2, must leave
  // basketdec_3 in place of the two chosen before it.
  EXPECT_EQ(sticker->GetSprite()->name, "basket/basketdec_3");
  // Three taps bring two praises, and each of the two lines is heard once.
  EXPECT_EQ(std::ranges::count(SoundsPlayed(), "Vo/f_wenna_beautiful"), 1);
  EXPECT_EQ(std::ranges::count(SoundsPlayed(), "Vo/f_wenna_cool"), 1);
}

TEST_F(Level4Test, ACoralLetGoBeforeItsWebIsGoneShowsHowToSweepIt) {
  const Ref<Node> garden = view->bg->Find("0");
  const Ref<Node> coral = garden->Find("Coral");
  // The coral is made draggable here directly, because the play that leads up to it is left out.
  coral->Get<SpriteDrag>()->SetEnabled(true);
  coral->Get<SpriteDragHoverListener>()->SetEnabled(true);
  const Ref<Node> web = garden->Find("silk/Web1");
  const Ref<ParticleSystem> dust = web->Find("dustP")->Get<ParticleSystem>();
  const Vec2 grip = coral->Get<Collider>()->Bounds().Center();
  Press(ToScreen(grip));
  // Moves the finger by the distance from coral to web, so the coral lands on the web wherever it
  // was gripped. With the coral at (1, 0), the web at (3, 2) and the grip at (1, 1), the finger
  // goes to (3, 3).
  MoveTo(ToScreen(grip + Vec2(web->Position()) - Vec2(coral->Position())), 20);
  // Kept short, so that the web is only partly swept when the coral is let go.
  RunFor(0.3f);
  ASSERT_TRUE(dust->IsPlaying()) << "it sweeps";
  Release();
  Step();
  // A web that is still visible proves that the release came too early, which is the case under
  // test.
  EXPECT_GT(web->Get<SpriteRenderer>()->color.a, 0.1f);
  EXPECT_FALSE(dust->IsPlaying()) << "the dust settles";
  EXPECT_TRUE(ui->handTip->IsActive()) << "and the hand shows how to go on";
}

TEST_F(Level4Test, EachLeafIsWornOnItsOwnBranchOfTheCoralInFrontOfIt) {
  view->HideHandClickTip();
  const Ref<Node> garden = view->bg->Find("0");
  const Ref<Node> coral = garden->Find("Coral");
  garden->Find("Grass")->SetActive(true);
  const Ref<Node> first = garden->Find("Grass/Leaf1");
  first->Get<Collider>()->SetEnabled(true);
  first->Get<SpriteDrag>()->SetEnabled(true);
  first->Get<SpriteDragHoverListener>()->SetEnabled(true);
  view->ShowHandTip(first, coral);
  for (const std::string leaf : {"1", "2", "3"}) {
    Deliver(garden->Find("Grass/Leaf" + leaf), coral);
    RunFor(1.5f);
  }
  // A smaller z is nearer the viewer, so each worn leaf must lie below the glaze's z to be seen in
  // front of it.
  const float glaze = coral->Find("glue")->Position().z;
  for (const std::string leaf : {"1", "2", "3"}) {
    const Ref<Node> place = coral->Find("Leaf" + leaf + "Place");
    EXPECT_TRUE(Near(place->LocalScale(), Vec3(1))) << place->name << " is worn";
    EXPECT_LT(place->Position().z, glaze) << place->name << " is drawn over the coral and its glaze";
  }
}

TEST_F(Level4Test, BetweenTheStorysPassagesAChildWhoWaitsHearsTheNextStepAgain) {
  const Ref<LevelMidStory> story = view->midStory;
  story->node()->SetLocalScale(1);
  story->StartStory();
  // IsResting is asked before RunUntil, so a story that has come to rest ends the loop without
  // waiting eight seconds for a hand. Ten taps is the limit if it never rests.
  for (int tap = 0; tap < 10 && !story->IsResting() && RunUntil([this] { return ui->handClickTip->IsActive(); }, 8);
       ++tap) {
    RunFor(0.1f);
    TapAsShown();
    RunFor(0.5f);
  }
  ASSERT_TRUE(story->IsResting()) << "after the coral's passage";
  RunFor(2.5f);  // the step is cheered, and the fire's is offered
  RunFor(1);
  const std::vector<std::string> told = LinesSpoken();
  ASSERT_FALSE(told.empty());
  RunFor(10);
  // The last line told before the ten idle seconds must now be there at least twice: the first
  // telling and one reminder or more.
  EXPECT_THAT(LinesSpoken(), testing::Contains(told.back()).Times(testing::Ge(2))) << "the waiting child is reminded";
}

TEST_F(Level4Test, TheSpoonTakesEachPowderOnceAndEmptiesOnlyIntoTheBowl) {
  SkipTo(1);
  const Ref<CollisionTriggerTool> spoon = view->SceneTool("SpoonTool");
  const Ref<Node> bowl = view->bg->Find("1/bowl/BowlTarget");
  const Ref<Node> powder = view->bg->Find("1/medicine/Powder3");
  // The bowl comes first, while the spoon has taken nothing, so a colour showing afterwards could
  // not have come from a powder.
  Deliver(spoon->node(), bowl);
  EXPECT_FALSE(spoon->node()->Find("color")->IsActive()) << "an empty spoon has nothing to give";

  Deliver(spoon->node(), powder);
  ASSERT_TRUE(RunUntil([spoon] { return spoon->node()->Find("color")->IsActive(); }, 2));
  RunFor(1);
  Deliver(spoon->node(), view->bg->Find("1/medicine/Powder2"));
  // The powder's own picture remains, so the full spoon passed over it without using it up.
  EXPECT_TRUE(view->bg->Find("1/medicine/Powder2/0")->IsActive()) << "a full spoon takes no more";

  Deliver(spoon->node(), bowl);
  ASSERT_TRUE(RunUntil([this] { return view->bg->Find("1/bowl/0/Spoonful1")->IsActive(); }, 2));
  RunFor(2);
  // Once emptied into the bowl, Powder3 must be off the spoon's targets, or the same powder could
  // be scooped again.
  EXPECT_THAT(spoon->LiveTargets(), testing::Not(testing::Contains(powder->Get<Collider>())));
}

TEST_F(Level4Test, ThePowdersMeltIntoThePotionAsItIsStirred) {
  SkipTo(1);
  const Ref<CollisionTriggerTool> spoon = view->SceneTool("SpoonTool");
  const Ref<Node> bowl = view->bg->Find("1/bowl");
  RunFor(3);
  for (const std::string powder : {"3", "2", "1"}) {
    Deliver(spoon->node(), view->bg->Find("1/medicine/Powder" + powder));
    // The colour shows that the powder is on the spoon; going to the bowl earlier would deliver
    // nothing.
    ASSERT_TRUE(RunUntil([spoon] { return spoon->node()->Find("color")->IsActive(); }, 3));
    RunFor(1);
    Deliver(spoon->node(), bowl->Find("BowlTarget"));
    RunFor(2.5f);
  }
  RunFor(2);
  Tap(view->sceneTools->Find("Bottle"));
  const Ref<Node> stirrer = bowl->Find("stri");
  ASSERT_TRUE(RunUntil([stirrer] { return stirrer->IsActive(); }, 8));
  RunFor(2);
  const std::vector<Ref<Node>> spoonfuls = bowl->Find("0")->Children();
  for (const Ref<Node> spoonful : spoonfuls) ASSERT_TRUE(spoonful->IsActive()) << spoonful->name << " is in";

  Press(stirrer);
  Step();
  MoveTo(ToScreen(bowl->Find("BowlTarget")->Position()), 10);
  // Held by reference, so the conditions below read the colour as it changes during the rubbing; a
  // copy would stay at its first value.
  const Color& potion = bowl->Find("finish")->Get<SpriteRenderer>()->color;
  ASSERT_TRUE(Rub(6, [&potion] { return potion.a > 0.45f; }));
  for (const Ref<Node> spoonful : spoonfuls) {
    // Powders and potion change places gradually. If one fades as fast as the other comes, a
    // potion at 0.45 leaves the spoonfuls at 0.55, just under the limit.
    EXPECT_LT(spoonful->Get<SpriteRenderer>()->color.a, 0.6f) << spoonful->name << " melts as the potion comes";
  }
  // Compared exactly, so the potion has to end at full opacity and not merely come near it.
  ASSERT_TRUE(Rub(6, [&potion] { return potion.a == 1; }));
  Release();
  for (const Ref<Node> spoonful : spoonfuls) EXPECT_EQ(spoonful->Get<SpriteRenderer>()->color.a, 0) << spoonful->name;
}

TEST_F(Level4Test, TheMagicPotIsPlacedClearOfTheFlintStone) {
  const Ref<Node> trench = view->bg->Find("1");
  const Ref<Node> pot = trench->Find("Pot/Placed"), flint = trench->Find("Flint");
  pot->SetActive(true);
  flint->SetActive(true);
  const Rect potBox = pot->Get<SpriteRenderer>()->Bounds(), flintBox = flint->Get<SpriteRenderer>()->Bounds();
  // The sprites' boxes are compared, not their outlines, so even the corners may not overlap.
  EXPECT_FALSE(potBox.Overlaps(flintBox))
      << "the pot " << potBox.x << ".." << potBox.Max().x << ", the flint " << flintBox.x << ".." << flintBox.Max().x;
}

TEST_F(Level4Test, TheHuntEndsWithNoHandLeftOverAnEmptyHole) {
  const Ref<MoleManager> game = view->bg->Find("MoleManager")->Get<MoleManager>();
  // Noted before SkipTo starts the hunt, as the fish leave these places while it runs.
  const Vec3 hole1 = game->fish[0]->LocalPosition(), hole2 = game->fish[1]->LocalPosition();
  SkipTo(2);

  // Tap whichever fish the hand shows, until the game is won.
  while (game->node()->IsActive() && RunUntil([this] { return ui->handClickTip->IsActive(); }, 5)) {
    RunFor(0.1f);
    Tap(ToScreen(ui->handClickTip->Position()));
  }
  EXPECT_EQ(game->clickTotal, game->aimtotal);
  EXPECT_TRUE(Heard("Tool/monster"));
  EXPECT_TRUE(Heard("Tool/monster2"));
  EXPECT_FALSE(ui->handClickTip->IsActive());
  EXPECT_TRUE(Near(game->fish[0]->LocalPosition(), hole1));
  EXPECT_TRUE(Near(game->fish[1]->LocalPosition(), hole2)) << "back in their holes, full size, for another time";
}

TEST_F(Level4Test, TweezersThatTakeAGemOnTheWayAndAreLetGoInFlightShowTheHandAgain) {
  SkipTo(3);
  const Ref<Node> dig = view->bg->Find("1/Dig");
  const Ref<CollisionTriggerTool> rake = view->SceneTool("RakeTool");
  RunFor(1);
  // Once the rake is in, the nearest gem first, so that it passes over none.
  for (const std::string place : {"3", "2", "1", "0"}) {
    Deliver(rake->node(), dig->Find(place));
    RunFor(3);
  }
  const Ref<CollisionTriggerTool> tweezers = view->SceneTool("GemTweezersTool");
  AwaitHand(ui->handTip);
  RunFor(0.5f);

  // Held by the middle, with the finger low over the blue gem, the tip runs below the screen and over the yellow one.
  const Vec2 home(tweezers->node()->Position());
  const Ref<Node> yellow = dig->Find("2/gem");
  // Gripped one unit above the tweezers' position. As the finger ends 0.23 above the blue gem's
  // place, a steady grip leaves that position 0.77 below it.
  Press(ToScreen(home + Vec2(0, 1)));
  Step();
  MoveTo(ToScreen(Vec2(dig->Find("0")->Position()) + Vec2(0, 0.23f)), 30);
  // The finger has not been lifted yet, so only the pinch can have ended the hold.
  ASSERT_FALSE(tweezers->drager()->IsHeld()) << "a gem took the tweezers out of the hand on the way";
  ASSERT_TRUE(RunUntil([yellow] { return !yellow->IsActive(); }, 2)) << "and they pinch the yellow one";
  const float pinched = tweezers->node()->Position().x;
  // Waiting until the tweezers are more than 0.5 from where they pinched makes sure that the
  // release below falls during the flight.
  ASSERT_TRUE(RunUntil([&] { return std::abs(tweezers->node()->Position().x - pinched) > 0.5f; }, 2)) << "they fly off";
  Release();

  ASSERT_TRUE(RunUntil([this] { return ui->handTip->IsActive(); }, 4)) << "the hand shows the next gem";
  EXPECT_TRUE(Near(Vec2(tweezers->node()->Position()), home)) << "from the tweezers, home again";
  // Place 2 is left out because its yellow gem was taken on the way.
  for (const std::string place : {"3", "1", "0"}) {
    Deliver(tweezers->node(), dig->Find(place));
    RunFor(3);
  }
  // One sound for the gem pinched on the way and three for those delivered after it; a fifth would
  // mean that a gem was taken twice.
  EXPECT_EQ(std::ranges::count(SoundsPlayed(), "Tool/gem"), 4);
  EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Node::Root().InChildren<MakeCleanStonePopup>()); }, 3))
      << "the gems go to be brushed";
}

}  // namespace
}  // namespace tavi::Level4
