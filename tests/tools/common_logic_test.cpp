/*
 * Runs the shared tool handlers on a brush and a doll whose hand slot is the thing being worked
 * on. Rub installs a handler as the hover callback and moves the finger over the spot, so each
 * hover advances the work by the handler's step. Results are read from the slot's display and
 * colour, the progress message, and how often the done callback ran. The pouring tests begin in
 * the middle of a pour started by their fixture.
 */
#include "engine/ui/pointer.h"
#include "frame/Bone2D/armature.h"
#include "support/test_rig.h"
#include "tool_test.h"
#include "tools/drag/handle_target.h"
#include "tools/logic/common_tool_logic_manager.h"
#include "tools/sprite/sprite_drag_hover_listener.h"
#include "tools/tool_page.h"
#include "tools/tool_topics.h"

namespace tavi {
namespace {

// Takes the place of the current page and counts the sparkles asked of it.
struct Page final : Component, ToolPage {
  void PlayQuanpingsmallParticleAt(Vec3, bool) override { ++sparkles; }
  int sparkles = 0;
};

class CommonLogicTest : public ToolTest {
 protected:
  CommonLogicTest() {
    DefineTestRig();
    // The spot hangs on the doll's hand slot. The doll stands at (0, 2) and the arm holds the hand
    // 100 pixels, or 1 unit, to the right, so the spot is at (1, 2).
    Open(R"(
      children:
        - name: Doll
          rig: test#doll
          position: [0, 2]
          children: [{part: hand, children: [{name: Spot, use: LevelTarget, children: [{name: UIArrow}]}]}]
        - name: Canvas
          Canvas: {}
          children:
            - {name: Brush, use: SceneTool, rig: test#doll, position: [0, -300], CollisionTriggerTool: {colliders: [Spot]}})");
    tool = On<CollisionTriggerTool>("Brush");
    slot = On<Bone2D::Armature>("Doll")->GetSlot("hand");
    page = Node::Create("Page")->Add<Page>();
    ToolPage::SetCurrent(page);
    Messenger::AddListener(kSetProgress, this, [this](const std::string&, float value) { progress = value; });
  }

  /// Rubs the spot with this as the hover handler, lets go, and waits for whatever follows.
  void Rub(std::function<void()> onHover, int moves = 30) {
    // Without this, the handler of an earlier rub would run along with the new one.
    tool->onHoverCollisionsEvt.Clear();
    tool->onHoverCollisionsEvt.Add(this, std::move(onHover));
    const Vec2 spot = PointOf(Named("Spot"));
    Press(tool->node());
    // A finger at rest raises no hover, so it shifts by one pixel on every move.
    for (int i = 0; i < moves; ++i) MoveTo(spot + Vec2(i % 2, 0));
    Release();
    RunFor(1);
  }

  bool IsHome() const { return Near(tool->node()->LocalPosition(), Vec3(0, -300, 0)); }
  // Nothing in the scene reaches this corner, so a hit there means that a blocker covers the
  // screen.
  static bool IsBlocked() { return static_cast<bool>(Pointer::TopHit({10, 10})); }

  CommonToolLogicManager& logic = *CommonToolLogicManager::Instance();
  Ref<CollisionTriggerTool> tool;
  Ref<Bone2D::Slot> slot;
  Ref<Page> page;
  float progress = 0;
  int doneCount = 0;
  const Callback<> done{this, [this] { ++doneCount; }};
};

TEST_F(CommonLogicTest, AShovelDigsItsTargetOffAndIsDoneOnce) {
  // Leaves out the spot, which is a child of the slot next to its displays.
  const int displays = slot->node()->ChildCount() - 1;
  Rub([&] { logic.HandleShovelTool(tool, done, 0.1f); });
  EXPECT_EQ(slot->DisplayIndex(), -1);
  EXPECT_EQ(slot->node()->ChildCount(), displays) << "the target and the copy that hopped off are gone";
  EXPECT_NEAR(progress, 1, 0.01f);
  EXPECT_EQ(page->sparkles, 1);
  EXPECT_EQ(std::ranges::count(SoundsPlayed(), "shovel"), 1);
  // Taking up the finished tool again must not report a second completion.
  Tap(tool->node());
  RunFor(1);
  EXPECT_EQ(doneCount, 1);
  EXPECT_TRUE(IsHome());
}

TEST_F(CommonLogicTest, AHookKeepsItsProgressBetweenDrags) {
  Messenger::AddListener(kHideProgress, this, [this] { notes_.push_back("hide"); });
  // At 0.025 a move, 30 moves reach 0.75 at most. Only progress kept from the first rub lets the
  // second one finish.
  const auto hook = [&] { logic.HandleHookTool(tool, done, 0.025f); };
  Rub(hook);
  EXPECT_THAT(notes_, ElementsAre("hide"));
  EXPECT_FALSE(Named("UIArrow")->IsActive());
  EXPECT_EQ(doneCount, 0);
  Rub(hook);
  EXPECT_EQ(doneCount, 1);
}

TEST_F(CommonLogicTest, ACombStepsThroughTheDisplays) {
  const auto comb = [&] { logic.HandleCombHair(tool, done); };
  // Enough to pass from the first display to the second; the longer rub then finishes that one and
  // fades the slot.
  Rub(comb, 100);
  EXPECT_EQ(slot->DisplayIndex(), 1);
  Rub(comb, 130);
  EXPECT_EQ(slot->color.a, 0);
  EXPECT_EQ(doneCount, 1);
}

TEST_F(CommonLogicTest, KeptTargetsCanBeErasedAndShownAgain) {
  for (int round = 1; round <= 2; ++round) {
    Rub([&] { logic.HandleEraseSlot(tool, done, 0.1f, false, true); });
    EXPECT_EQ(slot->color.a, 0);
    // The tolerance is wider than one step of 0.1.
    EXPECT_NEAR(progress, 1, 0.15f);
    Rub([&] { logic.HandleDisplaySlot(tool, done, 0.1f, false, true); });
    EXPECT_EQ(slot->color.a, 1);
    EXPECT_EQ(doneCount, 2 * round);
    EXPECT_EQ(tool->targetColliderCount(), 1);
    // Nothing of the finished work may stay on the tool, or it could carry over into the next
    // handler.
    EXPECT_FALSE(tool->Get<HandleTarget>());
  }
}

TEST_F(CommonLogicTest, ASpriteErasesItsListenersTargets) {
  const auto listener = Make("{use: DraggableSprite, position: [-3, 0]}")->Get<SpriteDragHoverListener>();
  // The spot is a target of the brush, which is not being dragged here, so it has to be switched
  // on by hand.
  On<Collider>("Spot")->SetEnabled(true);
  listener->AddSpecifiedTarget(On<Collider>("Spot"));
  listener->callBack.OnHoverInEvent.Add(
      this, [&](Ref<Node> sponge, Ref<Node> spot) { logic.HandleEraseSlot(sponge, spot, done, 0.1f, true, true); });
  Carry(listener, Named("Spot"));
  EXPECT_EQ(doneCount, 1);
  EXPECT_EQ(listener->RemovedSpecifiedTargetCount(), 1);
}

TEST_F(CommonLogicTest, ErasingAColourCallsBackOnceAndShowingItEveryTime) {
  for (int i = 0; i < 5; ++i) logic.HandleEraseSlot(slot, done, 0.4f);
  RunFor(0.5f);
  EXPECT_EQ(slot->color.a, 0);
  EXPECT_EQ(doneCount, 1);
  for (int i = 0; i < 5; ++i) logic.HandleDisplaySlot(slot, done, 0.4f);
  EXPECT_EQ(slot->color.a, 1);
  // Steps of 0.4 reach full on the third call, at 1.2 cut to 1. Calls three, four and five each
  // call back, and with the one from erasing that makes 4.
  EXPECT_EQ(doneCount, 4);
}

TEST_F(CommonLogicTest, AJumpLandsTheTriggerOnTheTarget) {
  Rub([&] { logic.HandleJumpToTarget(tool, done, 1, 0.5f, {0, 1, 0}); });
  // The spot at (1, 2) plus the offset of 1 upwards. It is the trigger point that lands there, not
  // the tool's own position.
  EXPECT_TRUE(Near(Vec2(tool->drager()->TriggerPoint()), Vec2(1, 3)));
  EXPECT_EQ(doneCount, 1);
  EXPECT_FALSE(IsBlocked());
}

TEST_F(CommonLogicTest, AnAnimatedToolPerformsAndGoesHome) {
  Rub([&] { logic.HandleMoveToTargetAndPlayAnimation(tool, done, "grab", "sway", 0.5f); });
  // "grab" lasts a second, so the performance is still going on when Rub returns.
  EXPECT_TRUE(IsBlocked());
  RunFor(2);
  EXPECT_EQ(doneCount, 1);
  EXPECT_TRUE(IsHome() && tool->drager()->CanBePickedUp() && !IsBlocked());
}

class PourTest : public CommonLogicTest {
 protected:
  PourTest() {
    // Starts invisible, so that the filling can be seen.
    slot->color.a = 0;
    Rub([&] {
      logic.HandleMoveToTargetAndPour(tool, {.pourDoneCallBack = done,
                                             .pourRotation = 60,
                                             .endOffset = {0.3f, 0.5f},
                                             .pourLoopSoundName = "hum",
                                             .fadeSlot = slot,
                                             .enableScaleSlot = true});
    });
    // With the second inside Rub, the tests start about two seconds after the release, while the
    // tool is tilted and pouring.
    RunFor(1);
  }
};

TEST_F(PourTest, TiltsFillsAndRightsItself) {
  EXPECT_TRUE(Humming() && IsBlocked());
  EXPECT_NEAR(tool->node()->Angles().z, 60, 0.01f);
  RunFor(4);
  EXPECT_EQ(doneCount, 1);
  EXPECT_EQ(slot->color, Color::White());
  EXPECT_TRUE(Near(slot->CurrentDisplay()->LocalScale(), Vec3(1)));
  EXPECT_NEAR(tool->node()->Position().y, 2.4f, 0.01f);
  EXPECT_FALSE(Humming() || IsBlocked());
}

TEST_F(PourTest, LeavesNoSoundOrBlockerWhenTheToolGoes) {
  // Goes in the middle of the pour, so the normal ending that stops the hum and lifts the blocker
  // never comes.
  Destroy(tool);
  Step(3);
  EXPECT_FALSE(Humming() || IsBlocked());
}

}  // namespace
}  // namespace tavi
