/*
 * Plays the animations of a small test rig and reads the arm's x, the events heard, the routines
 * that wait and the order of drawing. In reach the arm moves evenly from 1 to 2 in 60 steps, so
 * its position tells how long the animation has run. Drawn collects the whole scene, so a doll
 * left over from before would show up in its list.
 */
#include "engine/motion/skeleton.h"

#include "engine/graphics/draw_order.h"
#include "engine/motion/animator.h"
#include "engine/scene/loader.h"
#include "support/game_test.h"
#include "support/test_rig.h"

namespace tavi {
namespace {

struct Onlooker : Component {
  // Takes its arguments by value because the routine outlives the call that makes it. An
  // interrupted wait does not get past co_await, so seen grows only for an animation that was
  // played through.
  Routine Watch(Ref<Skeleton> doll, std::string name) {
    co_await doll->PlayThrough(name);
    seen += name;
  }
  std::string seen;
};

class SkeletonTest : public GameTest {
 protected:
  SkeletonTest() { DefineTestRig(); }
  static float ArmX(Ref<Skeleton> doll) { return doll->FindPart("arm")->LocalPosition().x; }

  static std::string Drawn() {
    DrawOrder order;
    order.Collect({.area = {-9, -9, 18, 18}, .nearZ = -9, .farZ = 9});
    std::string names;
    for (const DrawOrder::Item& item : order.Items()) names += item.node->name + " ";
    return names;
  }
};

TEST_F(SkeletonTest, StartsInItsAnimationAndIsHeldAtTimeScaleZero) {
  const auto doll = Make("{skeleton: [test#doll, reach], Skeleton: {timeScale: 0}}")->Get<Skeleton>();
  std::string heard;
  doll->onComplete.Add(this, [&](std::string name) { heard += name; });
  doll->animator->onEvent.Add(this, [&] { heard += "!"; });
  Step(10);
  EXPECT_FLOAT_EQ(ArmX(doll), 1);
  // At double speed the 60 steps of reach take 30: after 29 the event alone has been heard, and
  // the end follows once.
  doll->SetTimeScale(2);
  Step(29);
  EXPECT_EQ(heard, "!");
  Step();
  EXPECT_EQ(heard, "!reach");
  Step(60);
  EXPECT_EQ(heard, "!reach");
  EXPECT_FLOAT_EQ(ArmX(doll), 2);
}

TEST_F(SkeletonTest, AQueuedAnimationFollowsThePresentLoopAndBlendsIn) {
  const auto doll = Make("{skeleton: [test#doll, sway]}")->Get<Skeleton>();
  Step(40);
  doll->AddAnimation("reach", false, 0.1f);
  Step(25);
  EXPECT_EQ(doll->CurrentAnimation(), "sway");
  Step(4);
  EXPECT_EQ(doll->CurrentAnimation(), "reach");
  // The blend of 0.1 seconds is half way. Reach has run for 0.05 seconds, which puts the arm at
  // 1.05 and counts half; the sway pose adds nothing here.
  EXPECT_NEAR(ArmX(doll), 1.05f / 2, 1e-3f);

  doll->SetAnimation("dance", true);
  EXPECT_TRUE(Logged("no animation \"dance\""));
  doll->SetAttachment("foot", "shoe");
  EXPECT_TRUE(Logged("no slot \"foot\""));
}

TEST_F(SkeletonTest, AWaiterSeesOnePassOrEndsWithAnInterruptedPlay) {
  const auto doll = Make("{skeleton: test#doll}")->Get<Skeleton>();
  const auto onlooker = Node::Create("Onlooker")->Add<Onlooker>();
  const RoutineHandle interrupted = onlooker->Start(onlooker->Watch(doll, "reach"));
  Step(10);
  onlooker->Start(onlooker->Watch(doll, "sway"));
  Step(29);
  EXPECT_FALSE(interrupted.IsRunning());
  EXPECT_EQ(onlooker->seen, "");
  RunFor(2);
  EXPECT_EQ(onlooker->seen, "sway");
}

TEST_F(SkeletonTest, SlotsWrittenBeforeActivationHoldUnderClipsAndInCopies) {
  const auto doll = Make("{skeleton: [test#doll, reach], active: false}")->Get<Skeleton>();
  doll->SetAttachment("hand", "fist");
  doll->GetSlot("hand")->color.a = 0.5f;
  // Copied before the doll was ever active, so what was written to the slot must come across and
  // hold while reach plays. The doll itself stays inactive: it is not drawn, and its arm stays at
  // 1.
  const auto copy = Clone(doll)->Get<Skeleton>();
  copy->node()->SetActive(true);
  Step(30);
  EXPECT_EQ(Drawn(), "plain fist gold ");
  EXPECT_EQ(copy->GetSlot("hand")->CurrentDisplay()->Get<Drawable>()->color.a, 0.5f);
  EXPECT_FLOAT_EQ(ArmX(copy), 1.5f);
  EXPECT_FLOAT_EQ(ArmX(doll), 1);
}

TEST_F(SkeletonTest, DrawsInSlotOrderEverywhereAndAKeyedOrderComesBack) {
  const std::string held = "children: [{part: hand, children: [{name: toy, z: -5, sprite: test#square}]}]";
  // Half a turn would reverse an order by z, and a canvas ignores z, so the slots must set the
  // order in both. The toy follows the hand's picture despite its z of -5.
  for (const std::string& yaml : {"{skeleton: test#doll, rotation: [0, 180, 0], " + held + "}",
                                  "{Canvas: {}, children: [{name: Doll, skeleton: test#doll, " + held + "}]}"}) {
    const Ref<Node> top = Make(yaml);
    const auto doll = top->InChildren<Skeleton>();
    Step();
    EXPECT_EQ(Drawn(), "plain open toy gold ");
    doll->SetAnimation("grab", false);
    Step();
    EXPECT_EQ(Drawn(), "fist toy gold plain ");
    Step(40);
    // Once grab is over the usual order returns, while the fist it put in the hand stays.
    EXPECT_EQ(Drawn(), "plain fist toy gold ");
    doll->GetSlot("ring")->z = -7;
    Step();
    EXPECT_EQ(Drawn(), "plain fist toy gold ");
    DestroyNow(top);
  }
}

}  // namespace
}  // namespace tavi
