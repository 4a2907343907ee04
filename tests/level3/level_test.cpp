// What a straight play by the automatic player does not show: the praise, the middle story's hand-overs, Wenna in
// sight at each of her lines, the book's signs apart, and the mini-games' mended ways of being closed.

#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/rig.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "frame/pages/block_layer.h"
#include "frame/popups/base_pop_up.h"
#include "frame/widgets/hand.h"
#include "level3/cure/make_cure_leg_popup.h"
#include "level3/gem/make_gem_stone_popup.h"
#include "level3/level_page_manager.h"
#include "levelframe/indicators/progress_indicator.h"
#include "support/level_player.h"
#include "tools/drag/drag_zone.h"
#include "tools/drag/draggable.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/paint/paint_complete_checker.h"
#include "tools/paint/render_texture_painter.h"
#include "tools/paint/scribble_tool.h"
#include "tools/sprite/sprite_drag.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi::Level3 {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// Moves a story on as a child does, once its next button is up.
class StoryPlayer : public LevelPlayer {
 protected:
  // Waits until the button is active, has grown from nothing and no block lies over the screen.
  // The half second before the tap lets it settle, and the one after lets the story move on. A
  // failed ASSERT leaves only this method, so the calling test runs on.
  void PressNext() {
    const Ref<Node> next = Named("SubtitleBar")->Find("Content/NextHolder/Next");
    ASSERT_TRUE(RunUntil([next] { return next->IsActive() && next->WorldScale().x > 0.005f && !IsBlocked(); }, 20));
    RunFor(0.5f);
    Tap(next);
    RunFor(0.5f);
  }
};

// Starts each test in level 3 with the opening story skipped and the sounds cleared, so that tests
// can call the steps of the view directly.
class Level3Test : public StoryPlayer {
 protected:
  // The first spoken line shows that the story is running, and only then is it skipped. The
  // tapping hand marks the level as ready. EXPECT is used since GoogleTest's ASSERT macros cannot
  // stand in a constructor.
  Level3Test() {
    StartIn("Level3");
    EXPECT_TRUE(RunUntil([this] { return Heard("Vo/level3/stories/start_1"); }));
    view = LevelPageManager::Instance->gameViewController;
    Tap(Named("SkipBtn"));
    EXPECT_TRUE(RunUntil([] { return LevelView::UI()->handClickTip->IsActive(); }));
    SoundsPlayed().clear();
  }

  // Works on a copy, so the list of sounds itself stays whole for Heard. The order is kept, which
  // the ElementsAre checks rely on.
  std::vector<std::string> LinesSpoken() {
    std::vector<std::string> lines = SoundsPlayed();
    std::erase_if(lines, [](const std::string& sound) { return !sound.starts_with("Vo/"); });
    return lines;
  }
  /// Follows the line twice round with the finger, as a child does: the tool's tip a little off it all along, but
  /// within the reach in which the tool uncovers or carves it.
  void TraceJustOffTheLine(Ref<Node> tool, const PaintCompleteChecker& line) {
    // Taken once, before the press, so both laps follow the same full set of points whatever the
    // tool has painted by then.
    const std::vector<Vec2> points = line.UnpaintedPoints();
    const Vec2 penSize = line.painter->penTex->Size();
    // The reach is half the narrower side of the pen's picture, scaled by the brush and turned
    // into world units. A pen of 40 by 60 pixels with a brushScale of 2 reaches 40 pixels, which
    // are then divided by kPixelsPerUnit and multiplied by the scale of the line's node.
    const float reach =
        line.painter->brushScale * std::min(penSize.x, penSize.y) / 2 / kPixelsPerUnit * line.node()->WorldScale().x;
    const Vec2 grip = PointOf(tool);
    Press(grip);
    Step();
    // Measured after the press has had its frame, as a grab may shift the tool under the finger.
    // Taking this offset from each target puts the tip there, not the finger.
    const Vec2 tipFromFinger = ToScreen(tool->Find("Tip")->Position()) - grip;
    for (int lap = 0; lap < 2; ++lap) {
      for (const Vec2& point : points) {
        // The vector (-20, -48) is 52 long, so with a reach of 1 the tip runs at about (-0.37,
        // -0.88) from each point: off the line, yet 5% inside the reach.
        const Vec2 tip = point + glm::normalize(Vec2(-20, -48)) * 0.95f * reach;
        MoveTo(ToScreen(Vec3(tip, 0)) - tipFromFinger, 3);
      }
    }
    Release();
  }
  Ref<GameViewController> view;
};

TEST_F(Level3Test, PraiseTakesItsTurnsAndTheChoicesShareTheirCount) {
  // Six calls use up the six lines in turn. The seventh goes through the other method and is back
  // at the first line, which shows that both draw on one count.
  for (int call = 0; call < 6; ++call) view->OnGoodfMusic();
  view->OnGoodffMusic();
  EXPECT_THAT(LinesSpoken(), ElementsAre("Vo/f_perfect", "Vo/f_great", "Vo/f_beautiful", "Vo/f_goodchoice",
                                         "Vo/f_iloveit", "Vo/f_nice", "Vo/f_perfect"));
  SoundsPlayed().clear();
  // Six calls are made but four spoken lines are expected, as LinesSpoken drops whatever lies
  // outside Vo/.
  for (int call = 0; call < 4; ++call) view->PlayAward();
  view->MakeRightChooze();
  view->MakeWrongChooze();
  EXPECT_THAT(LinesSpoken(), ElementsAre("Vo/Corin_1", "Vo/Corin_2", "Vo/77-7-1", "Vo/77-6"));
}

// Plays the story in three passages. GoOnPlayMidStory starts the second and third, each with the
// method that is to run when the passage ends.
TEST_F(Level3Test, TheMiddleStoryHandsBackAfterEachOfItsThreePassages) {
  const Ref<LevelStory> story = view->midStory;
  story->SetEnabled(true);
  view->Start(view->StartMidStory());
  RunFor(0.7f);
  PressNext();
  // One press takes the story past the line that leaves 4 and on to the one that leaves 3, so a
  // second press here would be one too many.
  EXPECT_EQ(story->LinesLeft(), 3) << "the line that leaves 4 goes on by itself";
  PressNext();
  EXPECT_TRUE(view->bg->Find("Pot")->IsActive()) << "the potions come";
  // Between passages the story is shrunk to nothing but lives on, as the later passages still need
  // it.
  EXPECT_EQ(story->node()->LocalScale().x, 0);
  EXPECT_EQ(story->node()->Child(0)->LocalScale().x, 0);

  // Counted from here, so the steps done earlier do not matter: the second passage has to add one
  // and the third another.
  const int stepsBefore = view->StepsDone();
  view->GoOnPlayMidStory(&GameViewController::EndOfTool3);
  PressNext();
  EXPECT_EQ(story->LinesLeft(), 1);
  PressNext();
  EXPECT_TRUE(view->animWenna->node()->IsActive()) << "Wenna is out of the shell";
  EXPECT_EQ(story->node()->Child(0)->LocalScale().x, 0) << "passage 1's picture stays away";
  EXPECT_TRUE(RunUntil([&] { return view->StepsDone() == stepsBefore + 1; }, 3));

  view->GoOnPlayMidStory(&GameViewController::EndOfMidStory);
  PressNext();
  // After its last passage the story is destroyed, not just shrunk as before.
  EXPECT_FALSE(story);
  EXPECT_TRUE(RunUntil([&] { return view->StepsDone() == stepsBefore + 2; }, 3));
}

/// Some rig on the screen shows Wenna's eyes: her own, or through the crack of the shell that holds her.
bool WennaInSight(std::initializer_list<const char*> eyeSlots = {"wenna.eyes", "shell.peek"}) {
  const Rect seen = Camera::MainView().area;
  for (const Ref<Rig> rig : Node::Root().AllInChildren<Rig>()) {
    // A rig can be active and yet shrunk to nothing, which is how the story hides itself, so its
    // eyes would not be seen.
    if (rig->node()->WorldScale().x < 0.01f) continue;
    for (const char* eyes : eyeSlots) {
      const Ref<RigSlot> slot = rig->FindSlot(eyes);
      // The eyes count when their slot is more than half opaque and its position lies in the
      // camera's view. A rig without such a slot is passed over.
      if (slot && slot->color.a > 0.5f && seen.Contains(Vec2(slot->node()->Position()))) return true;
    }
  }
  return false;
}

// Built on StoryPlayer rather than Level3Test, whose constructor skips the very story that is
// played here.
TEST_F(StoryPlayer, WennaIsInSightAsSheCallsFromInsideTheShell) {
  StartIn("Level3");
  ASSERT_TRUE(RunUntil([this] { return Heard("Vo/level3/stories/start_1"); }));
  PressNext();
  ASSERT_TRUE(RunUntil([this] { return Heard("Vo/level3/stories/start_2"); }, 6));
  PressNext();
  ASSERT_TRUE(RunUntil([this] { return Heard("Vo/level3/stories/start_3"); }, 6));
  // The line is heard as the picture is still changing, so Wenna gets 1.2 seconds to come into
  // view.
  RunFor(1.2f);
  EXPECT_TRUE(WennaInSight());
}

TEST_F(Level3Test, WennaIsInSightAsSheSpeaksEachLineOfTheMiddleStory) {
  // An ASSERT that fails in this lambda ends only the lambda, so the later lines are still tried.
  const auto expectInSight = [this](const std::string& line) {
    ASSERT_TRUE(RunUntil([&] { return Heard("Vo/level3/stories/" + line); }, 6)) << line;
    RunFor(1.2f);
    EXPECT_TRUE(WennaInSight()) << line;
  };
  view->midStory->SetEnabled(true);
  view->Start(view->StartMidStory());
  RunFor(0.7f);
  PressNext();
  expectInSight("middle_2");  // Still shut in, with the chains on.
  PressNext();

  view->GoOnPlayMidStory(&GameViewController::EndOfTool3);
  expectInSight("middle_3");  // The shell is cut open.
  PressNext();
  PressNext();
  ASSERT_TRUE(view->animWenna->node()->IsActive());

  // Stands for the cure game played to its end: the call leads straight to the story's last
  // passage.
  view->OnEndOfCure();
  EXPECT_FALSE(view->animWenna->node()->IsActive()) << "the level's Wenna with the tingling legs goes";
  expectInSight("middle_5");  // Her leg is mended.
}

// The win has to reach the level by whichever way the popup goes, by itself or by the child's hand
// on its close button.
TEST_F(Level3Test, AGemTappedIsWonEvenIfTheGameIsClosedBeforeItCloses) {
  const Ref<MakeGemStonePopup> game = BasePopUp::Show<MakeGemStonePopup>("MakeGemStonePopup");
  RunFor(2);
  const Ref<Button> gem = game->InBg("Hole/hole3/stone")->Get<Button>();
  // Switched on by hand, so the gem can be tapped without digging for it first.
  gem->SetEnabled(true);
  Tap(gem);
  // Long enough for the tap to be taken, but before the popup closes itself, so the close button
  // is what ends the game.
  RunFor(1.2f);
  Tap(game->node()->Find("Container/CloseBtn"));
  EXPECT_TRUE(RunUntil([&] { return !game; }, 6));
  EXPECT_TRUE(RunUntil([this] { return Heard("Vo/137"); }, 4)) << "the gem comes to cut the shell";
}

TEST_F(Level3Test, TheGemLetGoBeforeTheShellIsCutIsShownToAndFroAlongTheSeamAgain) {
  view->bg->Find("liquid")->Get<SpriteRenderer>()->color.a = 1;  // As the potions have left it on the shell.
  view->OnEndOfGem();
  const Ref<Node> hand = LevelView::UI()->handTip;
  const Ref<Node> gem = view->SceneTool("GemTool")->node();
  ASSERT_TRUE(RunUntil([&] { return hand->IsActive() && !IsBlocked(); }, 4));
  // A hand that shows a rub carries a HandPath, whose points are the way it goes. The five points
  // are kept to compare with the hint that comes later.
  ASSERT_TRUE(hand->Get<HandPath>());
  const std::vector<Vec3> way = hand->Get<HandPath>()->points;
  ASSERT_EQ(way.size(), 5u);

  // The gem is brought to the seam, and the finger is lifted before it has cut.
  Press(gem);
  Step();
  MoveTo(ToScreen(way[1]), 20);
  Release();
  ASSERT_TRUE(RunUntil([&] { return hand->IsActive(); }, 3)) << "the hand comes back once the gem is home";
  ASSERT_TRUE(hand->Get<HandPath>());
  // The same number of points as at first shows that the hand rubs along the seam again, and does
  // not merely point out where to bring the gem.
  EXPECT_EQ(hand->Get<HandPath>()->points.size(), way.size()) << "a rub, not a drag";
  EXPECT_FALSE(Heard("Vo/135")) << "the shell is not cut yet";
}

TEST_F(Level3Test, ARingThatThePenShowsDrawnIsDrawn) {
  // As the last pearl leaves the pen to draw the ring with.
  view->bg->Find("line")->SetActive(true);
  const Ref<Node> pen = view->sceneTools->Find("PenTool");
  pen->SetActive(true);
  pen->Get<CanvasDragTool>()->SetEnabled(true);
  RunFor(1);
  const Ref<PaintCompleteChecker> ring = view->sceneTools->Find("Ring")->Get<PaintCompleteChecker>();
  // With no points left to paint the trace would go nowhere and prove nothing.
  ASSERT_GT(ring->UnpaintedPoints().size(), 8u);
  // The pen uncovers the ring wherever it comes within its reach: a child who follows the line with the finger rather
  // than the pen's tip sees the ring drawn.
  TraceJustOffTheLine(pen, *ring);
  EXPECT_TRUE(RunUntil([&] { return view->bg->Find("fazhenP")->IsActive(); }, 2))
      << "the ring is drawn, at " << ring->Progress() * 100 << "%";
}

/// The child carries a tool to a point of the world and lets go there.
class StepTest : public Level3Test {
 protected:
  // Waits until the tool can be picked up and the screen is free, then presses, carries and lets
  // go. The single Step gives the press a frame to take hold before the tool is moved. When the
  // wait fails, only this method ends, so the checks after it in the test still run.
  void BringAndDrop(Ref<Node> tool, Vec3 to) {
    ASSERT_TRUE(RunUntil([&] { return tool->Get<CanvasDrag>()->CanBePickedUp() && !IsBlocked(); }, 6));
    RunFor(0.3f);
    Press(ToScreen(tool->Position()));
    Step();
    Carry(tool->Get<Draggable>(), ToScreen(to));
    Release();
  }
  Ref<Node> Hand() const { return LevelView::UI()->handTip; }
};

TEST_F(StepTest, APullThatOpensTheShellALittleIsCheeredAndOnlyAPullAtNothingIsAMiss) {
  const Ref<CollisionTriggerTool> pliers = view->SceneTool("PliersTool");
  // Brings the pliers in as the level does, with their first collider as the aim.
  view->ObsDomoveInAndWait(pliers, {.aim = pliers->colliders[0]});
  BringAndDrop(pliers->node(), view->bg->Find("PliersTarget")->Position());
  // The cheer is looked for while it is still playing. The sounds stay in the list, so they can be
  // checked later.
  RunFor(0.6f);
  EXPECT_TRUE(Plays(view->animTavi, "cheer")) << "Tavi cheers the pull on";
  RunFor(1.5f);
  EXPECT_TRUE(Heard("Tool/fail_2"));
  // Any sound under Magic/ will do, so the test does not depend on which chime is picked.
  EXPECT_TRUE(std::ranges::any_of(SoundsPlayed(), [](const std::string& sound) { return sound.starts_with("Magic/"); }))
      << "the pull chimes as a success";
  EXPECT_FALSE(Heard(Stagehand::kMissSound));

  // Let go over the sand far from the shell, it does nothing, and that is a miss.
  SoundsPlayed().clear();
  BringAndDrop(pliers->node(), view->bg->Find("Pot")->Position());
  EXPECT_TRUE(RunUntil([this] { return Heard(Stagehand::kMissSound); }, 2));
  EXPECT_FALSE(Heard("Tool/fail_2"));
}

TEST_F(StepTest, TheHandStirsRoundThePotAndSmallCirclesFillTheBar) {
  view->EndOfStoryTool2();
  const Ref<Node> pot = view->bg->Find("PotTarget");
  // Each bottle has to be gone before the next is brought, and the spoon comes after the third.
  for (int bottle : {1, 3, 6}) {
    const Ref<Node> tool = view->sceneTools->Find("Posions/Bottle" + std::to_string(bottle) + "Tool");
    BringAndDrop(tool, pot->Position());
    ASSERT_TRUE(RunUntil([&] { return !tool->IsActive(); }, 8));
  }
  const Ref<Node> spoon = view->SceneTool("SpoonTool")->node();
  ASSERT_TRUE(RunUntil([&] { return Hand()->IsActive() && !IsBlocked(); }, 8));
  ASSERT_TRUE(Hand()->Get<HandPath>());
  const std::vector<Vec3> way = Hand()->Get<HandPath>()->points;
  ASSERT_GT(way.size(), 8u) << "a round, not a drag";
  // The bounds start inside out, so the first point looked at sets both of them.
  Vec2 least(1e9f), most(-1e9f);
  // Starts at the second point: the first is not asked to lie in the pot.
  for (std::size_t point = 1; point < way.size(); ++point) {
    least = glm::min(least, Vec2(way[point]));
    most = glm::max(most, Vec2(way[point]));
    EXPECT_TRUE(pot->Get<Collider>()->Bounds().Contains(Vec2(way[point]))) << "the round stays in the pot";
  }
  // The smaller of width and height is what tells a round from a stroke. A path 1.2 wide and 0.1
  // high gives 0.1 and fails.
  EXPECT_GT(std::min(most.x - least.x, most.y - least.y), 0.4f) << "it goes round, not to and fro";
  // The hand goes round smoothly: in a tenth of a second it is never at rest.
  RunFor(1);
  const Vec3 before = Hand()->Position();
  RunFor(0.1f);
  // At least 0.05 in a tenth of a second means half a world unit a second, measured straight
  // across.
  EXPECT_GT(glm::distance(before, Hand()->Position()), 0.05f);

  // A small child's small circles, for a second.
  Press(spoon);
  Step();
  Carry(spoon->Get<Draggable>(), ToScreen(pot->Position()));
  // With no condition to stop it, this rub lasts its full second, so the bar is read while the
  // stirring is still under way.
  Rub(1, {}, 12);
  EXPECT_GT(view->progress->GetProgress("stir"), 0.25f) << "the bar shows the stirring count";
  EXPECT_TRUE(view->progress->background->node()->IsActive());
  // The rub ends early when the spoon is no longer held: the level takes it from the finger once
  // the stirring is done.
  EXPECT_TRUE(Rub(4, [&] { return !spoon->Get<CanvasDrag>()->IsHeld(); }, 12)) << "and they stir it done";
  Release();
  EXPECT_TRUE(RunUntil([this] { return Heard("Vo/128"); }, 3));
}

TEST_F(StepTest, EachPearlsPlaceGlowsUntilItsPearlIsSet) {
  view->OnClickShell();
  const Ref<Node> clip = view->SceneTool("ClipTool")->node();
  // The clip fetches one pearl a trip, and all five have to be fetched before the pearl tool
  // comes.
  for (int pearl = 0; pearl < 5; ++pearl) {
    BringAndDrop(clip, view->bg->Find("Pearls")->Position());
    RunFor(1.5f);
  }
  const Ref<Node> sockets = view->bg->Find("pearlSockets");
  const Ref<Node> tool = view->SceneTool("PearlTool")->node();
  ASSERT_TRUE(RunUntil([&] { return tool->IsActive() && Hand()->IsActive() && !IsBlocked(); }, 8));
  ASSERT_TRUE(sockets->IsActive());
  // Sockets and places are two separate lists matched by their order: socket 2 has to lie where
  // child 2 of pearlPos is.
  for (const Ref<Node>& socket : sockets->Children()) {
    EXPECT_TRUE(socket->IsActive());
    EXPECT_GT(socket->Get<SpriteRenderer>()->color.a, 0.9f);
    EXPECT_TRUE(
        Near(Vec2(socket->Position()), Vec2(view->bg->Find("pearlPos")->Child(socket->SiblingIndex())->Position())));
  }
  BringAndDrop(tool, view->bg->Find("pearlPos")->Child(0)->Position());
  RunFor(1);
  // Setting one pearl may put out only its own glow; the next has to stay lit.
  EXPECT_FALSE(sockets->Child(0)->IsActive()) << "the first place is filled";
  EXPECT_TRUE(sockets->Child(1)->IsActive());
}

// Follows the whole magic step with the second Wenna, animWenna2, while the first, animWenna, has
// to stay hidden at its end.
TEST_F(StepTest, WennaWaitsInSightThroughTheMagicStepAndWalksIntoTheCircleForHerMagic) {
  const Ref<Node> wenna = view->animWenna2->node();
  const auto expectInSight = [this](const std::string& line) {
    ASSERT_TRUE(RunUntil([&] { return Heard(line); }, 12)) << line;
    RunFor(1.2f);
    EXPECT_TRUE(WennaInSight({"wenna.eyes"})) << line;  // Her own face, not her eyes through the shell.
  };
  view->EndOfMidStory();
  RunFor(1.2f);
  EXPECT_TRUE(WennaInSight({"wenna.eyes"})) << "as the step is offered";

  view->OnToolRecoverMagicClick(Named("RecoverMagicTool")->Get<UIToolCompleteCheck>());
  expectInSight("Vo/level3/tap_shell");
  view->OnClickShell();
  expectInSight("Vo/151");
  const Ref<Node> clip = view->SceneTool("ClipTool")->node();
  ASSERT_TRUE(RunUntil([&] { return Hand()->IsActive() && !IsBlocked(); }, 8));
  BringAndDrop(clip, Vec3(3.5f, -5.2f, 0));  // On the sand by the crab, far from the shell.
  // Checked straight after the drop, while her answer is still playing.
  EXPECT_TRUE(Plays(view->animWenna2, "oops")) << "she answers the clip let go away from the pearls";
  for (int pearl = 0; pearl < 5; ++pearl) {
    BringAndDrop(clip, view->bg->Find("Pearls")->Position());
    RunFor(1.5f);
  }
  expectInSight("Vo/152");
  EXPECT_TRUE(Near(Vec2(wenna->Position()), Vec2(view->bg->Find("WennaRest")->Position())))
      << "she waits by the rock, out of the way of the shell and the circle";
  const Ref<Node> tool = view->SceneTool("PearlTool")->node();
  for (int place = 0; place < 5; ++place) {
    BringAndDrop(tool, view->bg->Find("pearlPos")->Child(place)->Position());
    RunFor(1.5f);
  }
  expectInSight("Vo/153");
  // Ends the pen's part by a direct call, as drawing the ring has a test of its own.
  view->Start(view->OnPenComplete(view->sceneTools->Find("PenTool")->Get<ScribbleTool>()));
  expectInSight("Vo/154");

  // The tap brings her magic back to her: the one Wenna walks into the circle.
  ASSERT_TRUE(wenna->IsActive());
  view->Start(view->OnClickCircle());
  RunFor(5);
  EXPECT_TRUE(Near(Vec2(wenna->Position()), Vec2(view->bg->Find("WennaSpell")->Position())));
  EXPECT_FALSE(view->animWenna->node()->IsActive());
}

TEST_F(StepTest, TheDiggerDigsOnTheSandByTheHolesAndNotInTheWater) {
  const Ref<MakeGemStonePopup> game = BasePopUp::Show<MakeGemStonePopup>("MakeGemStonePopup");
  ASSERT_TRUE(RunUntil([&] { return game->handTip->IsActive(); }, 5));
  // A point of the picture, in its pixels, in the world.
  const Vec3 first = game->InBg("Hole/hole1")->Position();
  // Hole 1 lies at pixel (200, 640) of the picture and hole 2 at x = 560, so the distance between
  // them is shared out over 360 pixels. If they are 3.6 units apart, a pixel is 0.01.
  const float unit = (game->InBg("Hole/hole2")->Position().x - first.x) / (560 - 200);
  // Pixels count downwards and the world upwards, so y is turned round. At 0.01 a pixel, (380,
  // 850) lies 1.8 to the right of hole 1 and 2.1 below it.
  const auto at = [&](float x, float y) { return first + Vec3((x - 200) * unit, (640 - y) * unit, 0); };
  const Ref<Node> digger = game->InBottom("DiggerTool");

  // Round the side of the picture, and into the water over the sand's far edge.
  Press(ToScreen(digger->Position()));
  Step();
  // Three legs, not a straight line, so the shovel goes up beside the holes and does not cross
  // them on its way to the water.
  for (const Vec3& way : {at(740, 910), at(740, 420), at(384, 420)}) Carry(digger->Get<Draggable>(), ToScreen(way));
  Release();
  RunFor(1.5f);
  // Shows that the digger was truly picked up; without this, the silence of the shovel could come
  // from a missed grab.
  EXPECT_TRUE(Heard("UI/tools_picked"));
  EXPECT_FALSE(Heard("Tool/shovel")) << "a shovel let go in the water digs nothing";
  BringAndDrop(digger, at(380, 850));  // on the gem's own hole
  EXPECT_TRUE(RunUntil([this] { return Heard("Tool/shovel"); }, 2));
}

TEST_F(Level3Test, EachSignOfTheBookLiesApartOnItsPagesAndAGrabTakesTheOneUnderTheFinger) {
  // As the tap on the circle leaves it: the bar away, Wenna back and her book come in.
  LevelView::HideFirstBar();
  view->animWenna2->node()->SetActive(true);
  const Ref<Node> book = view->bg->Find("book");
  book->SetActive(true);
  view->Start(view->OnClickBook());
  RunFor(1);

  // The open pages are taken from the book's picture, and the grab areas of the signs from their
  // colliders, which may differ in size from what is drawn.
  const Rect pages = book->Find("0")->Get<SpriteRenderer>()->Bounds();
  const std::vector<Ref<Node>> signs = book->Find("symbol")->Children();
  ASSERT_EQ(signs.size(), 4u);
  for (size_t one = 0; one < signs.size(); ++one) {
    const Rect reach = signs[one]->Get<Collider>()->Bounds();
    const Vec2 across = glm::abs(ToScreen(reach.Max()) - ToScreen(reach.Min()));
    // The narrower side counts, so a long thin sign does not pass: 96 screen pixels each way is
    // the least.
    EXPECT_GE(std::min(across.x, across.y), 96) << signs[one]->name;
    // For upright rectangles, two opposite corners on the pages put the whole sign on them.
    EXPECT_TRUE(pages.Contains(signs[one]->Get<SpriteRenderer>()->Bounds().Min()) &&
                pages.Contains(signs[one]->Get<SpriteRenderer>()->Bounds().Max()))
        << signs[one]->name << " lies on the open pages";
    // Starting after the sign itself meets each pair once: six pairs for the four signs.
    for (size_t other = one + 1; other < signs.size(); ++other) {
      EXPECT_FALSE(reach.Overlaps(signs[other]->Get<Collider>()->Bounds()))
          << signs[one]->name << " and " << signs[other]->name << " can be grabbed at one place";
    }
  }

  for (const Ref<Node>& sign : signs) {
    const Vec3 home = sign->Position();
    Press(sign);
    Step();
    // A real move, not just a press, so a wrong sign taken along would show up as held too.
    MoveTo(PointOf(sign) + Vec2(30, 60), 6);
    for (const Ref<Node>& other : signs) {
      EXPECT_EQ(other->Get<SpriteDrag>()->IsHeld(), other == sign)
          << "pressed on " << sign->name << ", " << other->name;
    }
    Release();
    // The next sign is pressed only when this one is back, so that each grab meets the book as it
    // was laid out.
    EXPECT_TRUE(RunUntil([&] { return Near(Vec2(sign->Position()), Vec2(home)); }, 2)) << sign->name << " goes home";
  }
}

TEST_F(Level3Test, AStoneThatTheKnifeShowsCarvedIsCarved) {
  // The stone game runs on the same class as the leg game, shown from another popup, so its knife
  // goes by the name ScannerTool here.
  const Ref<MakeCureLegPopup> game = BasePopUp::Show<MakeCureLegPopup>("MakeCureLegStonePopup");
  RunFor(3);
  const Ref<Node> knife = game->InBottom("ScannerTool");
  const Ref<PaintCompleteChecker> groove = game->InBg("Carving")->Get<PaintCompleteChecker>();
  ASSERT_GT(groove->UnpaintedPoints().size(), 4u);
  // As with the ring of the sea floor, the knife carves wherever it comes within its reach.
  TraceJustOffTheLine(knife, *groove);
  EXPECT_TRUE(RunUntil([&] { return Heard("Vo/91"); }, 3))
      << "the stone is carved, at " << groove->Progress() * 100 << "%, and the grinder comes";
}

class CureTest : public Level3Test {
 protected:
  // Runs after the constructor of Level3Test, so view is already set when the level is put into
  // this state.
  CureTest() {
    // As step 4 leaves the level when the hurt leg is tapped.
    view->animWenna->node()->SetActive(true);
    view->bg->Find("Legs")->SetActive(true);
    view->bg->Find("Legs/hurt")->SetActive(true);
    game = BasePopUp::Show<MakeCureLegPopup>("MakeCureLegPopup");
    RunFor(2);
  }
  // Packs count from 0, so Pack(2) is the third icon.
  Ref<Node> Pack(int number) const { return game->bar->content->Find("Packs")->Child(number); }
  Ref<Image> Ice() const { return game->InBottom("IceSpot/IceTool")->Get<Image>(); }

  Ref<MakeCureLegPopup> game;
};

TEST_F(CureTest, APackTappedAfterTheTickChangesNothing) {
  game->Start(game->ChooseIce());
  RunFor(1.5f);
  game->Start(game->OnChangeIce(Pack(2)));
  EXPECT_TRUE(Plays(game->animWenna, "better")) << "Wenna answers the pack chosen";
  RunFor(1);
  // Kept before the tick is tapped, so the pack shown afterwards can be compared with it.
  const SpritePtr chosen = Ice()->GetSprite();
  EXPECT_EQ(chosen, Sprite::Find("level3/cure/leg#pack2")) << "the third icon's pack";
  ASSERT_TRUE(game->bar->closeBtn->IsActive());
  Tap(game->bar->closeBtn);
  RunFor(0.2f);
  // Called directly, as the bar is on its way out: this is a pack chosen just too late, and it may
  // change neither the picture nor bring back the tick.
  game->Start(game->OnChangeIce(Pack(7)));
  RunFor(1.5f);
  EXPECT_EQ(Ice()->GetSprite(), chosen);
  EXPECT_FALSE(game->bar->closeBtn->IsActive()) << "the tick does not come back";
  EXPECT_TRUE(Heard("Vo/cure_ice"));
}

TEST_F(CureTest, EveryPackIsAtLeastAFingerAcrossAsTheBarShowsIt) {
  game->Start(game->ChooseIce());
  RunFor(1.5f);
  for (const Ref<Node>& pack : game->bar->content->Find("Packs")->Children()) {
    // The area that takes the finger is measured, not the picture. Half of it, scaled as the bar
    // shows it, is laid off both ways from the centre and turned into screen pixels.
    const Vec2 half = pack->Get<Image>()->HitRect().Size() / 2.f;
    const Vec2 scale(pack->WorldScale());
    const Vec2 centre(pack->Position());
    const Vec2 across = glm::abs(ToScreen(centre + half * scale) - ToScreen(centre - half * scale));
    EXPECT_GE(std::min(across.x, across.y), 96) << pack->name;
  }
}

TEST_F(CureTest, TheThirdPairJoinedIsWonEvenIfTheGameIsClosedBeforeItCloses) {
  // Goes straight to the joining of the pairs by swapping the backgrounds, without playing the leg
  // game up to there.
  game->bg->SetActive(false);
  game->bg2->SetActive(true);
  // A pair whose point is not active is passed over and met again in the next round. Three rounds
  // are the limit, and the line Vo/149 ends them sooner.
  for (int round = 0; round < 3 && !Heard("Vo/149"); ++round) {
    for (const char* pair : {"Rose", "Gold", "Mint"}) {
      const Ref<Node> point = game->bg2->Find(std::string(pair) + "/Point");
      if (!point->IsActive()) continue;
      Press(point);
      Step();
      Carry(point->Get<Draggable>(), ToScreen(game->bg2->Find(std::string(pair) + "End")->Position()));
      Release();
      RunFor(0.6f);
    }
  }
  ASSERT_TRUE(Heard("Vo/149"));
  Tap(game->node()->Find("Container/CloseBtn"));
  EXPECT_TRUE(RunUntil([&] { return !game; }, 6));
  // The level's Wenna goes away when OnEndOfCure runs, as the middle story's test shows, so this
  // tells that the win has reached the level.
  EXPECT_TRUE(RunUntil([this] { return !view->animWenna->node()->IsActive(); }, 2)) << "the level goes on";
}

TEST_F(CureTest, ClosedEarlyItPointsBackAtTheHurtLeg) {
  // The hand is put away first, so if it is up after the close, the closing brought it back.
  view->HideHandClickTip();
  Tap(game->node()->Find("Container/CloseBtn"));
  EXPECT_TRUE(RunUntil([&] { return !game; }, 4));
  const Ref<Node> hand = LevelView::UI()->handClickTip;
  EXPECT_TRUE(hand->IsActive());
  EXPECT_TRUE(Near(Vec2(hand->Position()), Vec2(view->bg->Find("Legs/hurt")->Position())));
}

}  // namespace
}  // namespace tavi::Level3
