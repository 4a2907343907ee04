/*
 * Plays a small mini-game popup over the practice level, first shown directly and then through the
 * toy box that offers it. The template's tool calls back into `PracticeGame` when it hovers over a
 * target, and the game reports being given up through an event that the fixture counts. `Launch`
 * returns with the game just shown, for tests of its entrance; `LaunchAndWait` lets the entrance
 * finish. A closed game is destroyed, which empties the fixture's reference to it, so
 * `EXPECT_FALSE(game)` means that it has gone.
 */
#include "levelframe/minigame/mini_game.h"

#include <gmock/gmock.h>

#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "levelframe/practice_level.h"
#include "levelframe/view/voice.h"

namespace tavi {

/// Carry the soap to the baby, which takes five blocked seconds to work.
class PracticeGame final : public MiniGame {
 public:
  Routine OnToolSoapHover(Ref<CollisionTriggerTool> soap) {
    // Lives in the coroutine's frame, so it spans both waits and is let go when the routine ends
    // or is destroyed while suspended.
    const BlockLayer::Hold blocker;
    co_await OnToolMoveHover(soap);
    co_await Seconds(5);
  }

  // Set after the awaited entrance of the soap, so it tells that the intro ran to its end.
  bool introduced = false;
  Event<> onGivenUp;

 private:
  /// The second is left empty in the template, and the third is not there.
  std::vector<int> EffectsUsed() const override { return {0, 1, 2}; }
  Routine Intro() override {
    co_await ObsDomoveInAndWait(Tool("SoapTool"), {.aim = InBg("Baby")});
    introduced = true;
  }
  void OnGivenUp() override { onGivenUp.Raise(); }
};

// Registers the method by name, which lets the template's `call: PracticeGame.OnToolSoapHover`
// find it.
TAVI_COMPONENT(PracticeGame, MiniGame) { TAVI_METHODS(OnToolSoapHover); }

namespace {

using testing::ElementsAre;

class MiniGameTest : public PracticeLevelTest {
 protected:
  MiniGameTest() {
    // The soap starts inactive because the intro brings it in. Its colliders begin with a target
    // without an arrow and an empty entry, which the arrow code has to step over to reach the
    // baby.
    DefineTemplate("PracticeGame", R"(
use: MiniGameFrame
PracticeGame: {par: [Sparkle, ~]}
children:
  - name: Container/bg
    children:
      - {name: Baby, use: GameTarget, position: [0, 200]}
      - {name: Bare, use: PopupTarget, position: [-300, 400]}
  - name: Container/bottom
    children:
      - name: SoapTool
        use: GameTool
        active: false
        sprite: level1/bath#soap
        position: [100, -300]
        CollisionTriggerTool: {colliders: [Bare, ~, Baby], onHoverCollisionsEvt: {call: PracticeGame.OnToolSoapHover, with: .}}
)");
    // The second entry is limited to step 1, while the first names no steps and is offered
    // throughout.
    Open(R"(
  - name: Canvas/ToyBox
    ToyBox:
      games:
        - {popup: PracticeGame, icon: level1/pick/garden#icon}
        - {popup: PracticeGame, icon: level1/liver/checkup#icon, fromStep: 1, toStep: 1}
)");
  }

  void Launch() {
    // Lets the level finish its own entrance before the popup goes on top of it.
    RunFor(3);
    game = BasePopUp::Show<PracticeGame>("PracticeGame");
    game->onGivenUp.Add(this, [this] { ++givenUp; });
    soap = game->Tool("SoapTool");
  }
  void LaunchAndWait() {
    Launch();
    RunFor(3);
  }
  Ref<Node> CloseButton() const { return game->container->Find("CloseBtn"); }

  Ref<PracticeGame> game;
  Ref<CollisionTriggerTool> soap;
  int givenUp = 0;
};

TEST_F(MiniGameTest, BlocksTheLevelFromItsFirstFrame) {
  Launch();
  // No time has passed since the popup was shown, so its mask has to catch touches at once and not
  // after a fade.
  EXPECT_EQ(Pointer::TopHit(PointOf(Named("WaterTool"))), game->mask->node());
}

TEST_F(MiniGameTest, AToolOnItsWayInCannotBeCaught) {
  Launch();
  const Vec3 home = soap->node()->LocalPosition();
  // Stops part of the way through the entrance, with the soap visible but not yet at its place,
  // where a press must not take hold.
  ASSERT_TRUE(RunUntil([&] { return soap->node()->IsActive() && soap->node()->Position().x < 2.5f; }));
  Press(soap);
  EXPECT_FALSE(soap->drager()->IsHeld());
  Release();

  RunFor(1);
  EXPECT_TRUE(game->introduced);
  EXPECT_TRUE(game->handTip->IsActive());
  EXPECT_TRUE(Near(soap->node()->LocalPosition(), home));
  Press(soap);
  EXPECT_TRUE(soap->drager()->IsHeld());
}

TEST_F(MiniGameTest, ArrowsShowWhileAToolIsCarriedAndTargetsWithoutOneAreSkipped) {
  LaunchAndWait();
  const Ref<Node> arrow = game->InBg("Baby/UIArrow");
  Press(soap);
  EXPECT_EQ(arrow->LocalScale().x, 1);
  Release();
  EXPECT_EQ(arrow->LocalScale().x, 0);

  // Gives the released soap time to get home before it is picked up again.
  RunFor(1);
  Press(soap);
  // Reaching the baby takes the soap out of the hand without a release, and the arrows must go on
  // that path too.
  MoveTo(game->InBg("Baby"), 40);
  EXPECT_FALSE(soap->drager()->IsHeld());
  EXPECT_EQ(arrow->LocalScale().x, 0);
}

TEST_F(MiniGameTest, AToolThatHasLeftIsPutBackForItsNextEntrance) {
  LaunchAndWait();
  const Vec3 home = soap->node()->Position();
  game->DoMoveAway(soap);
  RunFor(0.6f);
  // Reads the tool's own flag, as it is switched off itself, while its position is already the one
  // to come back to.
  EXPECT_FALSE(soap->node()->IsActiveSelf());
  EXPECT_TRUE(Near(soap->node()->Position(), home));
}

TEST_F(MiniGameTest, AButtonIsOfferedWithItsHandAndItsLineAndTakenBack) {
  LaunchAndWait();
  const Ref<Button> baby = game->InBg("Baby")->GetOrAdd<Button>();
  baby->SetEnabled(false);
  SoundsPlayed().clear();
  // The line is named without its folder: "31" is played as "Vo/31".
  game->OfferTap(baby, {"31"});
  EXPECT_TRUE(baby->IsEnabled());
  EXPECT_TRUE(game->handClickTip->IsActive());
  EXPECT_THAT(SoundsPlayed(), testing::Contains("Vo/31"));

  game->TakeTap(baby);
  EXPECT_FALSE(baby->IsEnabled());
  EXPECT_FALSE(game->handClickTip->IsActive());
}

TEST_F(MiniGameTest, ARetiredToolLeavesWithItsArrowsAndCannotBeCaught) {
  LaunchAndWait();
  const Ref<Node> arrow = game->InBg("Baby/UIArrow");
  game->ShowArrow(soap);
  game->Retire(soap);
  // No time passes between retiring and these checks: the arrow goes and the tool stops answering
  // presses before its slide out is over.
  EXPECT_EQ(arrow->LocalScale().x, 0);
  Press(soap);
  EXPECT_FALSE(soap->drager()->IsHeld());
  Release();
  RunFor(0.6f);
  EXPECT_FALSE(soap->node()->IsActiveSelf());
}

TEST_F(MiniGameTest, NamesTheEffectsThatItsStepsPlayAndItsListLacks) {
  Launch();
  // Entry 0 of the list is filled, entry 1 is empty and entry 2 lies past its end.
  EXPECT_THAT(game->MissingEffects(), ElementsAre(1, 2));
}

TEST_F(MiniGameTest, ItsPraiseIsTheLevelsAndSharesItsCount) {
  LaunchAndWait();
  for (const char* line : {"f", "ff", "tavi"}) DefineSound(line, 0.1f);
  // The lines are set on the level's view, not on the game, so hearing them shows that the game
  // passes its praise on.
  view->goodfMusic = {.lines = {"f"}};
  view->goodffMusic = {.lines = {"ff"}, .everyOther = true};
  view->goodTaviMusic = {.lines = {"tavi"}};
  SoundsPlayed().clear();
  game->OnGoodfMusic();
  game->OnGoodffMusic();
  // Of two calls in a row, one falls on a silent turn wherever the count stood, so "ff" is heard
  // once.
  game->OnGoodffMusic();
  game->OnGoodTaviMusic();
  EXPECT_THAT(SoundsPlayed(), ElementsAre("f", "ff", "tavi"));
}

TEST_F(MiniGameTest, ClosedInMidStepItLeavesNoBlocker) {
  LaunchAndWait();
  // Starts the hover routine, which would hold its blocker for five seconds. The checks below come
  // about 2.2 seconds after closing, so the blocker cannot simply have run out.
  Drag(soap, game->InBg("Baby"), 40);
  ASSERT_TRUE(IsBlocked());
  game->Close();
  RunFor(1.6f);
  EXPECT_FALSE(game);
  RunFor(0.6f);  // The moment after it went, for a tap that was meant for it.
  EXPECT_FALSE(IsBlocked());
  EXPECT_EQ(givenUp, 1);
}

TEST_F(MiniGameTest, WonItBlocksInputAndCallsItsHookBeforeItGoes) {
  LaunchAndWait();
  int calls = 0;
  game->DelayFinish({this, [&] { ++calls; }}, 1.5f);
  RunFor(1.4f);
  EXPECT_EQ(calls, 0);
  RunFor(0.2f);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(RunUntil([&] { return !IsBlocked(); }, 1.6f));
  EXPECT_FALSE(game);
  // Winning also closes the game, but must not be reported as giving up.
  EXPECT_EQ(givenUp, 0);
}

// The won game's last instruction was the latest line; the quiet after it is no child waiting.
TEST_F(MiniGameTest, AWonGameDoesNotSayItsInstructionAgainAsItGoes) {
  LaunchAndWait();
  const auto heard = [this] { return std::ranges::count(SoundsPlayed(), "Vo/level1/gel"); };
  game->Say({"level1/gel"});
  RunFor(5.5f);
  // Confirms that the line has not been repeated so far, so a second one later could come only
  // while the game is finishing.
  ASSERT_EQ(heard(), 1);
  game->DelayFinish();
  RunFor(3);
  EXPECT_FALSE(game);
  EXPECT_EQ(heard(), 1);
}

// A game from the toy box is played in the middle of a step, whose line is the one to say again once it has gone; but
// words that the level says as the game goes are newer.
TEST_F(MiniGameTest, OnceItHasGoneTheLineToSayAgainIsTheLevelsAndNotTheGames) {
  for (const bool won : {true, false}) {
    for (const bool levelSpeaks : {false, true}) {
      // Said before the game opens, so this is the level's line to return to unless the level
      // speaks again.
      Voice::Say("Vo/level1/step_bath");
      LaunchAndWait();
      game->Say({"level1/gel"});
      RunFor(3);
      ASSERT_EQ(Voice::Latest(), "Vo/level1/gel");
      if (won)
        game->DelayFinish();
      else
        game->Close();
      if (levelSpeaks) Voice::Say("Vo/level1/step_room");
      RunFor(3);
      ASSERT_FALSE(game);
      EXPECT_EQ(Voice::Latest(), levelSpeaks ? "Vo/level1/step_room" : "Vo/level1/step_bath")
          << (won ? "won" : "given up");
    }
  }
}

TEST_F(MiniGameTest, AStepThatEndsWhileItIsClosingWinsNothing) {
  LaunchAndWait();
  Tap(CloseButton());
  // The close button has already decided how the game ends, so the callback must not run although
  // its delay is shorter than the wait.
  game->DelayFinish({this, [] { ADD_FAILURE(); }}, 1.1f);
  RunFor(2);
  EXPECT_FALSE(game);
  EXPECT_EQ(givenUp, 1);
}

class ToyBoxTest : public MiniGameTest {
 protected:
  static bool Offered() { return Named("OpenBtn")->IsActive(); }
  // Opens the box, counts the entries once the row is out and shuts it again, so that the next
  // step can be finished from the same state.
  int CountEntries() {
    Tap(Named("OpenBtn"));
    RunFor(0.5f);
    const int count = Named("Row")->ChildCount();
    Tap(Named("ShutBtn"));
    return count;
  }
  void FinishStep(int step) {
    view->SetToolDone(view->checkTools[step]);
    RunFor(1);
    // One second after the step the box is still away. The further 1.5 seconds let it return, so
    // the caller can open it straight afterwards.
    EXPECT_FALSE(Offered());
    RunFor(1.5f);
  }
};

TEST_F(ToyBoxTest, OffersEachGameInItsRangeOfSteps) {
  RunFor(0.3f);
  EXPECT_FALSE(Offered());
  RunFor(3);
  std::vector<int> counts;
  for (int step = 0; step < BaseGameViewController::kStepCount; ++step) {
    counts.push_back(CountEntries());
    FinishStep(step);
  }
  // Both entries are offered at step 1, and the unlimited one alone at the others. After the last
  // step the box stays away.
  EXPECT_THAT(counts, ElementsAre(1, 2, 1, 1, 1));
  EXPECT_FALSE(Offered());
}

TEST_F(ToyBoxTest, IsAwayDuringAStep) {
  RunFor(3);
  ASSERT_TRUE(Offered());
  Tap(Named("WaterTool"));
  EXPECT_FALSE(Offered());
}

TEST_F(ToyBoxTest, OpensOneGameAtADoubleTapAndComesBackAfterIt) {
  RunFor(3);
  Tap(Named("OpenBtn"));
  RunFor(0.5f);
  // Keeps the point and not the node, so both taps land on the same spot whatever the first one
  // does to the row.
  const Vec2 entry = PointOf(Named("Row")->Child(0));
  Tap(entry);
  Tap(entry);
  const auto games = Node::Root().AllInChildren<PracticeGame>();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_FALSE(Offered());

  // The box opened this game, not `Launch`, so the fixture's reference has to be set before
  // `CloseButton` can use it.
  game = games.front();
  RunFor(3);
  Tap(CloseButton());
  RunFor(2);
  EXPECT_TRUE(Offered());
  EXPECT_FALSE(Named("Tray")->IsActive());
}

}  // namespace
}  // namespace tavi
