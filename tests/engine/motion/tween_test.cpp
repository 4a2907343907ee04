/*
 * Drives tweens step by step against a node and its Lamp, then checks how far they got, how they
 * ended and which callbacks ran. The numbers rest on 60 game steps per second, so Step(30) is half
 * of a one-second tween. A plain move or fade left at its default ease has covered three quarters
 * of its way by then, hence values such as 11.5, 0.75 and 0.25. Callbacks add letters to notes, so
 * one string shows both what ran and in which order.
 */
#include "engine/motion/tweens.h"

#include <functional>
#include <tuple>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace tavi {
namespace {

struct Lamp : Component {
  Routine Travel() {
    co_await MoveX(this, 1, 0.5f);
    ++arrivals;
  }
  // Unlike Travel, this counts an arrival even when the tween is killed, because it awaits the
  // settling and not the completion.
  Routine TravelAnyhow() {
    co_await Settled(MoveY(this, 1, 0.5f));
    ++arrivals;
  }
  Color color;
  float glow = 0;
  int arrivals = 0;
};

class TweenTest : public GameTest {
 protected:
  int StepsToEnd(const Tween& tween) {
    int steps = 0;
    // The cap makes a tween that never ends fail the comparison instead of hanging the test.
    for (; tween.IsPlaying() && steps < 1000; ++steps) Step();
    return steps;
  }
  Callback<> Note(char mark) {
    return {this, [this, mark] { notes += mark; }};
  }
  float X() const { return node->LocalPosition().x; }

  Ref<Node> node = Node::Create("Lamp");
  Ref<Lamp> lamp = node->Add<Lamp>();
  std::string notes;
};

TEST_F(TweenTest, TakesAsManyStepsAsAWaitOfItsWholeLength) {
  for (const float seconds : {0.f, 0.01f, 0.1f, 0.3f, 0.31f, 1.7f}) {
    EXPECT_EQ(StepsToEnd(MoveX(node, seconds, seconds)), Time::StepsFor(seconds));
    EXPECT_EQ(X(), seconds);
    // Delay and loops are rounded to steps as one length. For 0.31 seconds, 0.2 + 0.93 makes 67.8
    // steps and so 68, while 12 for the delay and 19 for each leg would make 69.
    EXPECT_EQ(StepsToEnd(MoveX(node, 1, seconds).SetDelay(0.2f).SetLoops(3)), Time::StepsFor(0.2f + 3 * seconds));
    const Sequence steps = Sequence().Then(MoveX(node, 2, seconds)).Pause(0.1f).Then(MoveX(node, 0.7f, seconds));
    EXPECT_EQ(StepsToEnd(steps), Time::StepsFor(0.1f + 2 * seconds));
    EXPECT_EQ(X(), 0.7f);
  }
}

TEST_F(TweenTest, ACompletionsTweenWaitsAStepAndTimeScaleZeroHoldsIt) {
  // The first move ends in the first step, and the one its completion starts must not also run in
  // that step. The three steps at time scale 0 then leave X at 1.
  MoveX(node, 1, 0).OnComplete(this, [this] { MoveX(node, 2, 0); });
  Step();
  Time::SetScale(0);
  Step(3);
  EXPECT_EQ(X(), 1);
  Time::SetScale(1);
  Step();
  EXPECT_EQ(X(), 2);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLeavesOtherAxesAlone) {
  Move(node, {2, 0}, 1).Relative().SetDelay(0.5f);
  MoveZ(node, -1, 0.75f);
  Step(10);
  // This falls within the 30 steps of delay, so the relative move must start from 10 and not from
  // 0. At step 60 it is halfway through its own second: 10 + 0.75 * 2 = 11.5.
  node->SetLocalPosition({10, 0, 0});
  Step(50);
  EXPECT_NEAR(X(), 11.5f, 1e-4f);
  Step(30);
  EXPECT_EQ(node->Position(), Vec3(12, 0, -1));
}

TEST_F(TweenTest, LoopsCountLegs) {
  const struct {
    Loop loop;
    int legs;
    float end;
  } cases[] = {{Loop::Restart, 3, 1}, {Loop::Yoyo, 4, 0}, {Loop::Yoyo, 5, 1}, {Loop::Incremental, 3, 3}};
  for (const auto& [loop, legs, end] : cases) {
    node->SetLocalPosition({});
    // A leg of 0.1 seconds takes 6 steps, and a yoyo's way back counts as a leg of its own. Four
    // legs therefore end at 0 and five at 1.
    EXPECT_EQ(StepsToEnd(MoveX(node, 1, 0.1f).SetLoops(legs, loop)), 6 * legs);
    EXPECT_EQ(X(), end);
  }
}

TEST_F(TweenTest, TurnsGoTheShortWayUnlessRelativeOrFull) {
  const auto halfway = [this](const Tween& turn) {
    node->SetLocalAngles({0, 0, 10});
    turn.SetEase(Ease::Linear);
    Step(30);
    // Without the kill this turn would go on during the next case and fight over the same angle.
    turn.Kill();
    return node->LocalAngles().z;
  };
  // From 10 to 330 the short way is -40 degrees, so halfway is -10, read as 350. The full turn
  // covers +320 and passes 170, and the relative one adds 180 to 10.
  EXPECT_NEAR(halfway(RotateLocal(node, 330, 1)), 350, 0.01f);
  EXPECT_NEAR(halfway(RotateLocal(node, 330, 1, Turn::Full)), 170, 0.01f);
  EXPECT_NEAR(halfway(Rotate(node, {0, 0, 360}, 1).Relative()), 190, 0.01f);
}

TEST_F(TweenTest, SettlesOnceHoweverItEnds) {
  const auto watched = [this] { return Scale(node, 2, 1).OnSettled(Note('s')).OnComplete(Note('c')); };
  // The kill comes from inside the tween's own completion, and still it must not settle a second
  // time.
  watched().OnComplete(this, [this] { KillTweens(node); });
  RunFor(2);
  watched();
  KillTweens(lamp);
  watched();
  CompleteTweens(node);
  watched();
  DestroyNow(node);
  RunFor(2);
  // The letters fall into "sc" for running out, "s" for the kill through the component, "sc" for
  // the forced completion and "s" for the destroyed node.
  EXPECT_EQ(notes, "scsscs");
}

TEST_F(TweenTest, AnOwnerMayDestroyItselfInItsOwnCompletion) {
  // The completion and the sequence's call fall in one step. What dies with the node stops, and a call whose owner is
  // gone is dropped while the sequence goes on.
  const std::tuple<const char*, std::function<void(Ref<Lamp>)>, std::string> endings[] = {
      {"now", [](Ref<Lamp> self) { DestroyNow(self->node()); }, "c"},
      {"at the frame's end", [](Ref<Lamp> self) { Destroy(self->node()); }, "cq"},
      {"the component alone", [](Ref<Lamp> self) { DestroyComponentNow(self); }, "cz"},
  };
  for (const auto& [how, end, expected] : endings) {
    const Ref<Node> doomed = Node::Create("Doomed");
    const Ref<Lamp> self = doomed->Add<Lamp>();
    // Both this move and the sequence's first one last 15 steps. This one is made first, so its
    // 'c' comes before the sequence's 'q'.
    MoveX(doomed, 1, 0.25f).OnComplete(self, [&, self] {
      notes += 'c';
      end(self);
    });
    // The 'q' belongs to the component and the 'z' to the test, so destroying the component alone
    // drops only the 'q'. The moves act on the node and carry on.
    Sequence()
        .Then(MoveY(doomed, 1, 0.25f))
        .Call(self, [this] { notes += 'q'; })
        .Then(MoveY(doomed, 2, 0.25f))
        .Call(Note('z'));
    // This fade would need 60 of the 90 steps, but its Lamp is gone after 15, so no 'f' may
    // appear.
    Fade(self, 0, 1).OnComplete(self, [this] { notes += 'f'; });
    self->Start(self->Travel());
    Step(90);
    EXPECT_FALSE(self) << how;
    EXPECT_EQ(std::exchange(notes, {}), expected) << how;
  }
}

TEST_F(TweenTest, AKilledTweenEndsItsWaiterUnlessThatAwaitsItSettled) {
  const RoutineHandle strict = lamp->Start(lamp->Travel());
  lamp->Start(lamp->TravelAnyhow());
  KillTweens(node);
  Step();
  EXPECT_FALSE(strict.IsRunning());
  // The one arrival is that of TravelAnyhow. The strict routine ended at its co_await and never
  // reached its count.
  EXPECT_EQ(lamp->arrivals, 1);
  lamp->Start(lamp->Travel());
  Step(30);
  EXPECT_EQ(lamp->arrivals, 2);
}

TEST_F(TweenTest, ColoursAndMembersOutliveDeactivationAndTheKillingOfThePose) {
  // From sets the alpha to 0 at once, before a step has run, and the tween then leads back to the
  // value found there, which is 1.
  Fade(lamp, 0, 0.5f).From();
  EXPECT_EQ(lamp->color.a, 0);
  // The curve's middle value is reached after 15 of 30 steps: 0.9 * 3 = 2.7.
  Animate(lamp, &Lamp::glow, 3, 0.5f).SetEase(Curve{0, 0.9f, 1});
  node->SetActive(false);
  // Killing by node ends the tweens of its pose. Those of the Lamp's colour and glow go on, even
  // on an inactive node.
  KillTweens(node);
  Step(15);
  EXPECT_NEAR(lamp->glow, 2.7f, 1e-4f);
  Step(15);
  EXPECT_EQ(lamp->color, Color::White());
}

TEST_F(TweenTest, ALoopingSequenceRewindsItsStepsAndRepeatsItsCalls) {
  const Tween hint = Sequence()
                         .Then(MoveX(node, 1, 0.5f))
                         .Call(Note('a'))
                         .Then(MoveX(node, 3, 0.5f))
                         .With(Fade(lamp, 0, 0.25f))
                         .SetLoops(kForever);
  Step(60);
  EXPECT_EQ(X(), 3);
  Step(15);
  // Step 75 is 15 steps into the second pass, and halfway through the first move from 0 to 1. The
  // rewind has also restored the alpha that the fade took to 0.
  EXPECT_NEAR(X(), 0.75f, 1e-4f);
  EXPECT_EQ(lamp->color.a, 1);
  Step(30);
  EXPECT_EQ(notes, "aa");
  // The fade is just one step of the sequence, yet losing its target ends the whole of it, endless
  // loops included.
  DestroyComponentNow(lamp);
  Step();
  EXPECT_FALSE(hint.IsPlaying());
}

TEST_F(TweenTest, FillsImagesFadesGroupsAndTypesText) {
  const Ref<Node> panel = Make("{Image: {}, CanvasGroup: {}, Text: {}}");
  Fill(panel->Get<Image>(), 0, 1);
  Fade(panel->Get<CanvasGroup>(), 0, 1);
  TypeText(panel->Get<Text>(), "Hello!", 1);
  Step(30);
  EXPECT_FLOAT_EQ(panel->Get<Image>()->FillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(panel->Get<CanvasGroup>()->alpha, 0.25f);
  // Typing runs evenly: half the time shows 3 of 6 letters, where the default ease would already
  // have shown 4.
  EXPECT_EQ(panel->Get<Text>()->VisibleLength(), 3);
}

TEST_F(TweenTest, AYoyoSequenceComesBack) {
  Sequence().Then(MoveX(node, 1, 0.2f)).Then(MoveX(node, 5, 0.2f)).SetLoops(2, Loop::Yoyo);
  // One pass takes 24 steps, so step 36 is 12 steps into the way back. The second move has been
  // undone by then and X is at 1 again.
  Step(36);
  EXPECT_NEAR(X(), 1, 1e-3f);
  Step(12);
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, ShapedTweensLeaveTheStraightWayAndLandExactly) {
  Jump(node, {2, 0}, 1, 1);
  PunchScale(node, 0.1f, 1.5f);
  ShakeRotation(node, {.strength = {0, 0, 8}}, 1);
  Step(30);
  EXPECT_TRUE(Near(node->Position(), {1, 1, 0}));
  EXPECT_TRUE(Near(node->LocalScale(), Vec3(1.1f)));
  EXPECT_NE(node->LocalAngles().z, 0);
  Step(60);
  EXPECT_EQ(node->LocalScale(), Vec3(1));
  EXPECT_EQ(node->LocalAngles(), Vec3());

  // The way counts by length and not by points. From {2, 0} it is 1 up and 3 across, so half of
  // it, 2 units, ends at {3, 1}.
  MoveAlong(node, {{2, 1, 0}, {5, 1, 0}}, 1).SetEase(Ease::Linear);
  Step(30);
  EXPECT_TRUE(Near(node->Position(), {3, 1, 0}));
}

}  // namespace
}  // namespace tavi
