/*
 * Checks when routines resume and what ends them. Each routine writes a word after its wait, so
 * the diary shows whether and in which order they got there. Nesting ActThenWait inside WriteAfter
 * gives a chain of two, in which the outer one waits for the inner.
 */
#include "probe.h"
#include "support/game_test.h"

namespace tavi {
namespace {

template <class W>
Routine WriteAfter(W wait, std::string word) {
  co_await wait;
  Probe::Write(word);
}

Routine ActThenWait(std::function<void()> act) {
  // Waiting first lets the caller store the routine's handle before act uses it.
  co_await NextFrame();
  act();
  Probe::Write("acted");
  // The condition already holds, so this costs no step. It is merely the next wait, at which an
  // ended routine stops.
  co_await Until([] { return true; });
  Probe::Write("went on");
}

class RoutineTest : public GameTest {
 protected:
  RoutineTest() { Reset(); }
  void Reset() {
    probe_ = Node::Create("a")->Add<Probe>();
    // Gets the new probe's Begin over with, so that it does not turn up among the words.
    Step();
    Probe::TakeDiary();
  }
  bool Wrote(std::string_view word) { return Probe::TakeDiary().find(word) != std::string::npos; }
  Ref<Probe> probe_;
};

TEST_F(RoutineTest, WaitsTakeWholeSteps) {
  // Waits end on whole steps: 0.11 seconds are 6.6 steps and take 7, and even 0 takes one.
  for (const auto& [seconds, steps] : {std::pair{0.f, 1}, {0.01f, 1}, {0.1f, 6}, {0.11f, 7}, {1.f, 60}}) {
    probe_->Start(WriteAfter(Seconds(seconds), "done"));
    Step(steps - 1);
    EXPECT_FALSE(Wrote("done")) << seconds;
    Step();
    EXPECT_TRUE(Wrote("done")) << seconds;
  }
}

TEST_F(RoutineTest, PhasesComeInOrderAndOnlyFramesPassAtTimeScaleZero) {
  // The order of starting differs from the order expected, so the latter can only come from the
  // phases.
  const auto startAll = [this] {
    probe_->Start(WriteAfter(EndOfFrame(), "end"));
    probe_->Start(WriteAfter(Seconds(0), "seconds"));
    probe_->Start(WriteAfter(NextFrame(), "frame"));
    probe_->Start(WriteAfter(PhysicsStep(), "physics"));
  };
  startAll();
  Step();
  EXPECT_EQ(Probe::TakeDiary(), "physics seconds frame end");
  Time::SetScale(0);
  startAll();
  Step(5);
  EXPECT_EQ(Probe::TakeDiary(), "frame end");
}

TEST_F(RoutineTest, OneThatIsEndedFromInsideRunsToItsNextWaitAndTakesItsWaiterAlong) {
  RoutineHandle handle;
  const std::function<void()> endings[] = {[&] { handle.Stop(); }, [&] { probe_->StopAllRoutines(); },
                                           [&] { probe_->node()->SetActive(false); }, [&] { DestroyNow(probe_); },
                                           [&] { DestroyComponentNow(probe_); }};
  for (const auto& end : endings) {
    Reset();
    handle = probe_->Start(WriteAfter(ActThenWait(end), "waiter"));
    Step(3);
    // Some of the endings write Disabled or Destroyed first, so only the end of the diary is
    // compared. Neither "went on" nor "waiter" may follow.
    EXPECT_TRUE(Probe::TakeDiary().ends_with("acted"));
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST_F(RoutineTest, DisablingLeavesThemButAnInactiveNodeStartsNone) {
  probe_->Start(WriteAfter(ActThenWait([] {}), "waiter"));
  probe_->SetEnabled(false);
  Step();
  EXPECT_EQ(Probe::TakeDiary(), "a.Disabled acted went on waiter");
  probe_->node()->SetActive(false);
  // The Until would pass at once, so a routine that had started would already have written its
  // word.
  EXPECT_FALSE(probe_->Start(WriteAfter(Until([] { return true; }), "started")).IsRunning());
  EXPECT_FALSE(Wrote("started"));
}

TEST_F(RoutineTest, AFaultEndsTheWholeChainAndIsLogged) {
  probe_->Start(WriteAfter(ActThenWait([] { Ref<Node>()->SetActive(true); }), "waiter"));
  probe_->Start(
      WriteAfter(Until([node = Ref<Node>(), asked = 0]() mutable { return asked++ && node->IsActive(); }), "no"));
  Step(3);
  EXPECT_TRUE(Logged("a (Probe): used an empty reference"));
  EXPECT_EQ(Probe::TakeDiary(), "");
}

TEST_F(RoutineTest, ACompletionResumesWhenCalledAndEndsTheRoutineWhenDropped) {
  const Completion called, dropped;
  Callback<> first = called.Trigger(), second = dropped.Trigger();
  probe_->Start(WriteAfter(called, "called"));
  const RoutineHandle other = probe_->Start(WriteAfter(dropped, "dropped"));
  Step(2);
  EXPECT_TRUE(other.IsRunning());
  // Takes the callback out, calls it and lets it go. Having been called, it no longer ends the
  // routine when dropped.
  std::exchange(first, {})();
  // Dropped without a call, the trigger can never come, so the waiting routine is ended instead of
  // waiting forever.
  second = {};
  Step();
  EXPECT_EQ(Probe::TakeDiary(), "called");
  EXPECT_FALSE(other.IsRunning());
}

}  // namespace
}  // namespace tavi
