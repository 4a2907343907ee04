/*
 * Checks the order in which components are created, enabled, begun, disabled and destroyed, and
 * what happens when code interferes in the middle of it. Probes write each of these steps into a
 * shared diary, and TakeDiary returns and empties it, so each comparison covers only what happened
 * since the last one. The later tests do the same for calls by name, delayed calls, events, the
 * messenger and scene loads.
 */
#include "engine/scene/messenger.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "probe.h"
#include "support/game_test.h"

namespace tavi {
namespace {

class Lifecycle : public GameTest {
 protected:
  /// "a" with the child "b", both begun.
  Ref<Node> Pair() {
    const Ref<Node> a = Make("{name: a, Probe: {}, children: [{name: b, Probe: {}}]}");
    Step();
    Probe::TakeDiary();
    return a;
  }
};

TEST_F(Lifecycle, AllAreCreatedBeforeAnyIsEnabledAndBeginWaitsForItsTurn) {
  Make(R"(
name: a
Probe: {}
children:
  - {name: off, Probe: {enabled: false}}
  - {name: hidden, active: false, Probe: {}}
  - {name: b, Probe: {}})");
  // A disabled component is created with the rest, but one on an inactive node is not created
  // until that node is first activated.
  EXPECT_EQ(Probe::TakeDiary(), "a.Created off.Created b.Created a.Enabled b.Enabled");
  Step(2);
  EXPECT_EQ(Probe::TakeDiary(), "a.Begin b.Begin");
  Named("hidden")->SetActive(true);
  Named("hidden")->SetActive(false);
  On<Probe>("off")->SetEnabled(true);
  Step();
  // hidden was switched off again before a step came, so it has no Begin. off was created long ago
  // and only needs enabling and its Begin.
  EXPECT_EQ(Probe::TakeDiary(), "hidden.Created hidden.Enabled hidden.Disabled off.Enabled off.Begin");
}

TEST_F(Lifecycle, WhatALastStepMakesBeginsBeforeItCanBeDrawn) {
  const Ref<Node> a = Pair();
  // b is destroyed at the end of the step, after the usual turn for Begin. The heir made there
  // must still begin within that same step.
  On<Probe>("b")->hook = [this](const std::string& step) {
    if (step == "Destroyed") Make("{name: heir, Probe: {}}");
  };
  Destroy(a);
  Step();
  EXPECT_TRUE(Probe::TakeDiary().ends_with("heir.Begin"));
}

TEST_F(Lifecycle, ASubtreeIsDisabledThenDestroyedAndOnlyThenGone) {
  const Ref<Node> a = Pair();
  const Ref<Probe> b = On<Probe>("b");
  // Runs in b's Disabled and Destroyed. The parent's reference must still hold in both, even
  // though a.Destroyed has already been written.
  b->hook = [a](const std::string&) { EXPECT_TRUE(a); };
  Destroy(a);
  EXPECT_TRUE(a);
  Step();
  EXPECT_EQ(Probe::TakeDiary(), "a.Disabled b.Disabled a.Destroyed b.Destroyed");
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
}

TEST_F(Lifecycle, AnObjectMayDestroyItselfOrItsParentInAnyStep) {
  for (const char* step : {"Tick", "Disabled", "Destroyed"}) {
    const Ref<Node> a = Pair();
    const Ref<Probe> b = On<Probe>("b");
    // Destroying the parent from here leads back to b, which is itself in the middle of a step.
    b->hook = [=](const std::string& now) {
      if (now == step) DestroyNow(a);
    };
    Step();
    // In the "Tick" case b is already gone and this has nothing left to do. In the other two it is
    // what sets the hook off.
    DestroyNow(b);
    Step();
    EXPECT_FALSE(a) << step;
    const std::string diary = Probe::TakeDiary();
    // Equal first and last positions mean that the entry was not written twice.
    EXPECT_EQ(diary.find("b.Destroyed"), diary.rfind("b.Destroyed")) << diary;
  }
}

TEST_F(Lifecycle, DelayedDestructionWaitsForGameTime) {
  const Ref<Node> a = Pair();
  Destroy(a, 0.1f);
  Time::SetScale(0);
  // 0.1 seconds are 6 steps of game time. These 20 at time scale 0 do not count, so a lives
  // through 5 more and goes with the sixth.
  Step(20);
  Time::SetScale(1);
  Step(5);
  EXPECT_TRUE(a);
  Step();
  EXPECT_FALSE(a);
}

TEST_F(Lifecycle, AFaultIsLoggedWithItsPathAndTheStepGoesOn) {
  const Ref<Node> a = Pair();
  int ticks = 0;
  a->Get<Probe>()->hook = [a](const std::string& step) { step == "Tick" ? a->Child(3)->SetActive(true) : void(); };
  On<Probe>("b")->hook = [&](const std::string&) { Ref<Node>()->SetActive(++ticks); };
  Step();
  EXPECT_TRUE(Logged("a (Probe): a has no child 3"));
  EXPECT_TRUE(Logged("a/b (Probe): used an empty reference"));
  // The hook refers to the local ticks and would run again when b is destroyed after this test, so
  // it has to go first.
  On<Probe>("b")->hook = {};
}

TEST_F(Lifecycle, CallsByNamePickTheOverloadAndReachDisabledComponents) {
  const Ref<Node> a = Pair();
  a->Get<Probe>()->SetEnabled(false);
  Probe::TakeDiary();
  a->Send("Poke", 3);
  // No Poke takes a text, so the overload without parameters is called and the argument is
  // dropped.
  a->Send("Poke", "a text");
  a->Send("Greet", On<Probe>("b"));
  a->Send("Greet", Ref<Probe>());
  a->Send("Later");
  // A node does not fit Greet's parameter, so nothing is called, and Optional allows that.
  a->Send("Greet", a, Receiver::Optional);
  Step();
  EXPECT_EQ(Probe::TakeDiary(), "a.Poke3 a.Poke a.Greet:b a.Greet:nobody a.Later");
  a->Send("Missing");
  EXPECT_TRUE(Logged("no receiver for \"Missing\""));
}

TEST_F(Lifecycle, DelayedCallsOutlastDeactivationUnlessCancelled) {
  const Ref<Node> a = Pair();
  a->Get<Probe>()->Invoke("Poke", 0.1f);
  On<Probe>("b")->Invoke("Poke", 0.1f);
  On<Probe>("b")->CancelInvoke("Poke");
  a->SetActive(false);
  RunFor(0.1f);
  EXPECT_EQ(Probe::TakeDiary(), "a.Disabled b.Disabled a.Poke");
}

TEST_F(Lifecycle, EventsMayChangeWhileRaisedAndDropDeadOwners) {
  const Ref<Node> a = Pair();
  // The first listener changes the list while it is being walked. a's listener is removed before
  // its turn and stays silent, and the new one waits for the next raise.
  Event<int> event;
  event.AddOnce(this, [&] {
    Probe::Write("once");
    event.Remove(a);
    event.Add(this, [](int n) { Probe::Write("late" + std::to_string(n)); });
  });
  event.Add(a, [] { Probe::Write("removed"); });
  event.Add(Named("b"), [] { Probe::Write("b"); });
  event.Raise(1);
  EXPECT_EQ(Probe::TakeDiary(), "once b");
  // b dies with its parent, so its listener is dropped without a Remove.
  DestroyNow(a);
  Probe::TakeDiary();
  event.Raise(2);
  EXPECT_EQ(Probe::TakeDiary(), "late2");
}

TEST_F(Lifecycle, ClearingTheMessengerKeepsPermanentListeners) {
  constexpr Topic<std::string, int> kTopic{"topic"};
  Messenger::AddListener(kTopic, this, [] { Probe::Write("passing"); });
  Messenger::AddPermanentListener(kTopic, this, [](const std::string& word, int) { Probe::Write(word); });
  Messenger::Dispatch(kTopic, "one", 1);
  Messenger::Clear();
  Messenger::Dispatch(kTopic, "two", 2);
  // The permanent listener is called first although it was added second, and it alone is left
  // after Clear.
  EXPECT_EQ(Probe::TakeDiary(), "one passing two");
  // A topic's name is bound to its argument types, so reusing it with others is an error.
  EXPECT_THROW(Messenger::Dispatch(Topic<>{"topic"}), std::logic_error);
}

TEST_F(Lifecycle, ASceneLoadReplacesAllButWhatIsKept) {
  struct Keeper : Singleton<Keeper> {};
  const Ref<Keeper> keeper = Keeper::Instance();
  Pair();
  DefineScene("Next", "{index: 4, children: [{name: c, Probe: {}}, {name: d, Probe: {}}]}");
  Scenes::OnLoaded().Add(this, [](const std::string& name) { Probe::Write(name); });
  Scenes::Load("Next");
  Step();
  // The old scene is gone before the new one is created. The loaded event comes between Enabled
  // and Begin, so its listeners can still prepare things for Begin.
  EXPECT_EQ(
      Probe::TakeDiary(),
      "a.Disabled b.Disabled a.Destroyed b.Destroyed c.Created d.Created c.Enabled d.Enabled Next c.Begin d.Begin");
  EXPECT_EQ(Scenes::ActiveIndex(), 4);

  // A second instance does not replace the first. It is itself gone after a step.
  const Ref<Keeper> second = Node::Create("second")->Add<Keeper>();
  Step();
  EXPECT_FALSE(second);
  EXPECT_TRUE(keeper && keeper == Keeper::Instance());
}

TEST_F(Lifecycle, TheRunningSceneStaysWhenALoadFails) {
  const Ref<Node> a = Pair();
  DefineScene("Broken", "children: [{name: c, Probe: {other: Nobody}}]");
  const SceneLoad broken = Scenes::Load("Broken"), missing = Scenes::Load("Missing");
  Step();
  EXPECT_TRUE(broken.Failed() && missing.Failed());
  EXPECT_TRUE(Logged("Broken.yaml:1") && Logged("no scene \"Missing\""));
  EXPECT_TRUE(a);
  // The empty diary shows that c was not even created and that a was not disabled in preparation
  // for the load.
  EXPECT_EQ(Probe::TakeDiary(), "");
}

}  // namespace
}  // namespace tavi
