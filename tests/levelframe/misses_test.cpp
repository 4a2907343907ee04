// A tool let go with its work undone, and the friend who answers it: in a mini-game and in a level's view.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "engine/motion/animator.h"
#include "engine/scene/describe.h"
#include "frame/Bone2D/armature.h"
#include "levelframe/minigame/mini_game.h"
#include "levelframe/practice_level.h"
#include "levelframe/screens/jigsaw_second_pop_controller.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/sprite/sprite_drag.h"

namespace tavi {

/// Rub the two spots off the pebble, each with twenty moves of the sponge, while Tavi watches.
class RubbingGame final : public MiniGame {
 public:
  // Counts one stroke per call and, at strokes 20 and 40, removes the target that the sponge is on
  // at that moment.
  void OnToolSpongeHover(Ref<CollisionTriggerTool> sponge) {
    if (++strokes % kStrokes == 0) sponge->RemoveCurrentCollider();
  }

  static constexpr int kStrokes = 20;
  // Not reset on release, so a spot left half rubbed keeps its progress for the next drag.
  int strokes = 0;

 private:
  Routine Intro() override {
    // Hands the tools over at once, with nothing to wait for; the `co_return` is what makes this a
    // coroutine.
    Offer(bottom);
    co_return;
  }
};

TAVI_COMPONENT(RubbingGame, MiniGame) { TAVI_METHODS(OnToolSpongeHover); }

namespace {

std::string Playing(Ref<Bone2D::Armature> who) {
  // There may be no current clip, which is reported as an empty string and so matches no clip
  // name.
  const RigData::Clip* clip = who->animator->CurrentClip();
  return clip ? clip->name : "";
}

/// A gesture, and whether the stage answers it as a miss.
struct Case {
  // Goes into the failure trace, as the cases run through one shared loop.
  const char* what;
  // A complete gesture, release included, because the release is what may be answered.
  std::function<void()> gesture;
  bool answered;
};

// Holds the rubbing game with its sponge and watcher, and the helpers that tests of the level's
// view and the jigsaw share. The constructor defines the template without opening anything, so a
// test can open a scene of its own instead of calling `Launch`.
class MissTest : public PracticeLevelTest {
 protected:
  MissTest() {
    // `watchers` names Tavi by path, which makes him the one to answer a miss. The spots sit high
    // and the sponge low, so a short sideways drag from its home meets neither of them.
    DefineTemplate("RubbingGame", R"(
use: MiniGameFrame
RubbingGame: {watchers: [Container/bg/Tavi]}
children:
  - name: Container/bg
    children:
      - {name: Tavi, rig: [cast/tavi#tavi, idle], position: [-380, -150], scale: 0.45}
      - {name: Spot1, use: PopupTarget, position: [0, 250]}
      - {name: Spot2, use: PopupTarget, position: [250, 250]}
  - name: Container/bottom
    children:
      - name: SpongeTool
        use: GameTool
        sprite: level1/bath#soap
        position: [150, -300]
        CollisionTriggerTool: {colliders: [Spot1, Spot2], onHoverCollisionsEvt: {call: RubbingGame.OnToolSpongeHover, with: .}}
)");
  }

  // Opens the level, shows the game and returns once the hand appears, with the sound log emptied
  // so that `Answers` counts from zero.
  void Launch() {
    Open();
    RunFor(3);
    game = BasePopUp::Show<RubbingGame>("RubbingGame");
    sponge = game->Tool("SpongeTool");
    tavi = game->InBg("Tavi")->Get<Bone2D::Armature>();
    // The game is offered once it has come in, with the hand.
    ASSERT_TRUE(RunUntil([this] { return game->handTip->IsActive(); }));
    SoundsPlayed().clear();
  }

  // Counts the miss sounds since the log was last cleared, so a test that does not clear it in
  // between reads a running total.
  int Answers() { return static_cast<int>(std::ranges::count(SoundsPlayed(), Stagehand::kMissSound)); }
  // Measured from where the sponge is now, 120 to its left, so it should be home when this is
  // asked.
  Vec2 Aside() const { return PointOf(sponge->node()) + Vec2(-120, 0); }
  void LetGoAside() { Drag(PointOf(sponge->node()), Aside()); }
  /// Picks up the sponge, brings it onto the first spot, does `there` and lets go.
  void StrokeOverSpot(const std::function<void()>& there) {
    // Press and release are kept apart so that `there` runs while the sponge is still held.
    Press(sponge->node());
    MoveTo(game->InBg("Spot1"), 10);
    there();
    Release();
  }
  /// Home again, and more than the second between two answers.
  void WaitForHome() { RunFor(1.2f); }
  /// Each case once what it drags can be picked up: the miss is answered, by the watcher's "oops", or not at all.
  template <std::size_t N>
  void PlayEach(const Case (&cases)[N], const std::function<bool()>& ready, Ref<Bone2D::Armature> watcher) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      // Asked again for every case, because the gesture before may have left the thing on its way
      // home.
      ASSERT_TRUE(RunUntil(ready));
      SoundsPlayed().clear();
      c.gesture();
      // The answer is read one frame after the release, while an "oops" is still playing.
      Step();
      EXPECT_EQ(Answers(), c.answered ? 1 : 0);
      EXPECT_EQ(Playing(watcher), c.answered ? "oops" : "idle");
      WaitForHome();
      // Together with the wait above this makes 2.2 seconds, time for the watcher to finish an
      // "oops" and be idle again before a case that expects "idle".
      RunFor(1);
    }
  }

  Ref<RubbingGame> game;
  Ref<CollisionTriggerTool> sponge;
  Ref<Bone2D::Armature> tavi;
};

TEST_F(MissTest, OnlyAReleaseThatDidNoWorkIsAnswered) {
  Launch();
  // The order matters, since strokes add up from case to case and the last one rubs the first spot
  // away: it stops as soon as one of the two colliders is left. The cases that need that spot have
  // to come before it.
  const Case cases[] = {
      {"a tap on the tool", [&] { Tap(sponge->node()); }, false},
      {"let go over no target", [&] { LetGoAside(); }, true},
      {"let go on a target before its rub was done: a stroke of it, which a child may add to",
       [&] { StrokeOverSpot([&] { Rub(0.1f); }); }, false},
      {"let go after passing over a target",
       [&] { StrokeOverSpot([&] { MoveTo(PointOf(game->InBg("Spot1")) + Vec2(0, 260), 10); }); }, false},
      {"let go once a target was rubbed away",
       [&] { StrokeOverSpot([&] { Rub(3, [&] { return sponge->targetColliderCount() == 1; }); }); }, false},
  };
  PlayEach(cases, [&] { return sponge->drager()->CanBePickedUp(); }, tavi);
}

TEST_F(MissTest, TheWatcherAnswersKindlyAndGoesBackToItsLoopWhileTheHandShowsTheWayAgain) {
  Launch();
  // Put away first, so that its return below can be put down to the miss.
  game->HideHandTip();
  LetGoAside();
  Step();
  EXPECT_EQ(Playing(tavi), "oops");
  EXPECT_EQ(Answers(), 1);

  // The hand does not come at the release but after the sponge's way home, so the test allows it
  // up to a second.
  ASSERT_TRUE(RunUntil([&] { return game->handTip->IsActive(); }, 1));
  EXPECT_TRUE(sponge->drager()->CanBePickedUp()) << "the hand comes once the tool is home";
  RunFor(2);
  EXPECT_EQ(Playing(tavi), "idle");
}

// A target taken out of the scene, as a bottle that has been used and carried off, is nowhere to point at.
TEST_F(MissTest, TheHandShowsTheWayToATargetThatIsStillThere) {
  Launch();
  game->HideHandTip();
  // The spot stays in the sponge's list of colliders and is merely inactive, so the hand has to
  // skip it by its state.
  game->InBg("Spot1")->SetActive(false);
  LetGoAside();
  ASSERT_TRUE(RunUntil([&] { return game->handTip->IsActive(); }, 1.5f));
  // The hand keeps moving, so a single frame would prove little. The nearest approach to each spot
  // is gathered over 150 frames: it must come within 3 of the second and never within 60 of the
  // first.
  float toFirst = 1e9f, toSecond = 1e9f;
  for (int frame = 0; frame < 150; ++frame) {
    const Vec2 tip = ToScreen(game->handTip->Position());
    toFirst = std::min(toFirst, glm::distance(tip, PointOf(game->InBg("Spot1"))));
    toSecond = std::min(toSecond, glm::distance(tip, PointOf(game->InBg("Spot2"))));
    Step();
  }
  EXPECT_LT(toSecond, 3);
  EXPECT_GT(toFirst, 60);
}

TEST_F(MissTest, AnswersOnceASecondAtMostAndNotWhenTheDragWasPraised) {
  Launch();
  LetGoAside();
  // Long enough for the sponge to get home, but inside the second that has to pass between
  // answers, so the next miss is silent.
  RunFor(0.6f);
  LetGoAside();
  EXPECT_EQ(Answers(), 1);
  WaitForHome();
  LetGoAside();
  EXPECT_EQ(Answers(), 2);

  // Waits out that second again, so that the praise, and not the limit, is what keeps the last
  // release unanswered.
  WaitForHome();
  Press(sponge->node());
  MoveTo(Aside(), 5);
  // Praise given while the sponge is still held counts for this drag, even though it is let go
  // over no target.
  game->Celebrate();
  Release();
  EXPECT_EQ(Answers(), 2);
}

TEST_F(MissTest, AWatcherOutOfSightOrBusyKeepsToItAndTheMissStillSounds) {
  Launch();
  // A scale of zero hides the watcher while its node stays active. It must not react, yet the miss
  // is still heard.
  tavi->node()->SetLocalScale(0);
  LetGoAside();
  Step();
  EXPECT_EQ(Playing(tavi), "idle");
  EXPECT_EQ(Answers(), 1);

  WaitForHome();
  tavi->node()->SetLocalScale(0.45f);
  bool cheered = false;
  // The callback shows that the clip ran to its end: had "oops" replaced it, `cheered` could stay
  // false.
  tavi->PlayAnimation("cheer", {this, [&] { cheered = true; }});
  Step();
  LetGoAside();
  Step();
  EXPECT_EQ(Playing(tavi), "cheer") << "an answer that runs once, or a clip that the stage awaits, goes on";
  EXPECT_EQ(Answers(), 2);
  RunFor(1.6f);
  EXPECT_TRUE(cheered);
}

TEST_F(MissTest, ALevelsViewAnswersThroughTheFirstOfItsWatchersInSight) {
  Open(R"(
  - {name: GameView/Hidden, rig: [cast/wenna#wenna, idle], scale: 0}
  - {name: GameView/Tavi, rig: [cast/tavi#tavi, idle], position: [-3, -2], scale: 0.4})");
  RunFor(3);
  const auto hidden = Named("Hidden")->Get<Bone2D::Armature>();
  const auto watcher = Named("Tavi")->Get<Bone2D::Armature>();
  // The hidden one comes first, so an answer from the second shows that the list is searched for a
  // watcher in sight.
  view->watchers = {hidden, watcher};
  const Ref<CollisionTriggerTool> soap = view->soap;
  // Brought out by hand, so the test need not play the level up to the step that uses the soap.
  soap->node()->SetActive(true);
  ASSERT_TRUE(RunUntil([soap] { return soap->drager()->CanBePickedUp(); }));
  SoundsPlayed().clear();

  Drag(PointOf(soap->node()), {700, 150});
  Step();
  EXPECT_THAT(SoundsPlayed(), testing::Contains(Stagehand::kMissSound));
  EXPECT_EQ(Playing(watcher), "oops");
  EXPECT_EQ(Playing(hidden), "idle");
}

TEST_F(MissTest, AWatcherWithoutAnIdleAnswersOnlyFromTheLoopItRestsIn) {
  Open(R"(
  - {name: GameView/Runner, rig: [level2/tavi#tavi, stand], position: [-3, -2], scale: 0.4})");
  RunFor(3);
  const auto runner = Named("Runner")->Get<Bone2D::Armature>();
  view->watchers = {runner};
  const Ref<CollisionTriggerTool> soap = view->soap;
  soap->node()->SetActive(true);
  ASSERT_TRUE(RunUntil([soap] { return soap->drager()->CanBePickedUp(); }));
  // Ends one frame after the release with the sound already checked, leaving the caller to judge
  // the clip.
  const auto miss = [&] {
    SoundsPlayed().clear();
    Drag(PointOf(soap->node()), {700, 150});
    Step();
    EXPECT_THAT(SoundsPlayed(), testing::Contains(Stagehand::kMissSound));
  };

  runner->PlayAnimation("twirl");
  // Lets the twirl run out, so the runner is holding its last pose and not in the middle of a
  // clip.
  RunFor(2);
  miss();
  EXPECT_EQ(Playing(runner), "twirl") << "it holds the end of the twirl, and has no idle to go back to";

  // Time for the soap to get home and for the pause between two answers to pass, so the next miss
  // can be answered.
  RunFor(2);
  runner->PlayAnimation("stand");
  RunFor(1);
  miss();
  EXPECT_EQ(Playing(runner), "oops");
  RunFor(2);
  // After the "oops" the runner returns to the loop it was in, "stand", and needs no clip called
  // "idle".
  EXPECT_EQ(Playing(runner), "stand");
}

TEST_F(MissTest, ASpriteInTheWorldIsAnsweredAsAToolIs) {
  // The carpet does not return when released, and its drop event plays a chime. That praise is
  // what keeps a drop over no target from being answered as a miss.
  Open(R"(
  - {name: GameView/Tavi, rig: [cast/tavi#tavi, idle], position: [-3, -2], scale: 0.4}
  - {name: GameView/Place, use: LevelTarget, position: [1.5, 1], size: [1.2, 1.2]}
  - {name: GameView/Charm, use: DraggableSprite, sprite: level1/bedroom#partStar, position: [-1, -3], SpriteDragHoverListener: {specifiedTargets: [Place]}}
  - name: GameView/Carpet
    use: DraggableSprite
    sprite: level1/carpets#carpet1
    position: [1.5, -3.5]
    SpriteDrag: {releaseAutoBack: false}
    # Laid, and praised, wherever it is dropped.
    SpriteDragHoverListener: {specifiedTargets: [Place], callBack: {OnDropEvent: LevelView.PlayMagicLoop}})");
  RunFor(3);
  view->watchers = {Named("Tavi")->Get<Bone2D::Armature>()};
  const Ref<Node> charm = Named("Charm"), carpet = Named("Carpet");
  // Works from where the sprite is when the gesture runs, since the lambda is called inside each
  // case and not when the table is built.
  const auto aside = [](Ref<Node> sprite) { return PointOf(sprite) + Vec2(-150, 0); };
  const Case cases[] = {
      {"a tap on the sprite", [&] { Tap(charm); }, false},
      {"let go over no target", [&] { Drag(PointOf(charm), aside(charm)); }, true},
      {"let go on its target",
       [&] {
         Press(charm);
         Carry(charm->Get<SpriteDrag>(), PointOf(Named("Place")));
         Release();
       },
       false},
      {"let go after passing over its target",
       [&] {
         Press(charm);
         MoveTo(Named("Place"), 10);
         MoveTo(aside(charm), 10);
         Release();
       },
       false},
      {"a carpet, which a drop anywhere lays and its stage praises", [&] { Drag(PointOf(carpet), aside(carpet)); },
       false},
  };
  // Readiness looks at the charm alone; the carpet is dragged once, in the last case, and needs no
  // way home.
  PlayEach(cases, [&] { return charm->Get<SpriteDrag>()->CanBePickedUp(); }, view->watchers.front());
}

TEST_F(MissTest, AJigsawPieceLetGoAwayFromEverySlotIsAnsweredByItsWatcher) {
  Open();
  RunFor(3);
  const auto puzzle = BasePopUp::Show<JigsawSecondPopController>("JigsawBonePopup");
  const Ref<Node> piece = puzzle->topParts->Find("bone0");
  // The pieces cannot be dragged until the puzzle has set itself up, so the drag component is the
  // sign to wait for.
  ASSERT_TRUE(RunUntil([&] { return piece->Get<CanvasDrag>()->IsEnabled(); }, 8));
  RunFor(0.5f);
  // Another piece's slot counts as a miss just like empty space: bone0 has no work to do in the
  // slot of bone4.
  const Case cases[] = {
      {"a tap on the piece", [&] { Tap(piece); }, false},
      {"let go away from every slot", [&] { Drag(PointOf(piece), PointOf(piece) + Vec2(-120, 40)); }, true},
      {"let go in another piece's slot", [&] { Drag(piece, puzzle->topPartsPoints->Find("bone4")); }, true},
  };
  PlayEach(cases, [&] { return piece->Get<CanvasDrag>()->CanBePickedUp(); }, puzzle->watcher);

  // Cleared because the cases above left a miss in the log. The right slot is tried last, as those
  // cases need the piece to be loose.
  SoundsPlayed().clear();
  Drag(piece, puzzle->topPartsPoints->Find("bone0"));
  RunFor(2);
  EXPECT_EQ(Answers(), 0) << "a piece that lands is praised";
}

}  // namespace
}  // namespace tavi
