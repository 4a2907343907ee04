/*
 * Drives the small movement tools with simulated tilt, touch and time, and checks where their
 * nodes end up and which callbacks came, in what order. Each test opens its own scene from text
 * and lets the tools write into the shared list notes_. Time passes only through calls such as
 * Step and RunFor, so a result is read after enough of it has been run. The last test instead
 * covers helpers that rearrange or fill in a scene once, when it starts.
 */
#include "engine/graphics/line_renderer.h"
#include "engine/input/input.h"
#include "tool_test.h"
#include "tools/authoring/scene_aids.h"
#include "tools/movers/control_pad.h"
#include "tools/movers/gravity_lean_tool.h"
#include "tools/movers/tweezers.h"
#include "tools/tool_topics.h"

namespace tavi {
namespace {

using MoversTest = ToolTest;

TEST_F(MoversTest, AJugTipsOnlyTheWayItShould) {
  Open("{name: Jug, GravityLeanTool: {endEulerAngles: -30}}");
  const Ref<GravityLeanTool> jug = On<GravityLeanTool>("Jug");
  Messenger::AddListener(kShowLean, this, [this](Vec3, bool right) { notes_.push_back(right ? "right" : "left"); });
  Messenger::AddListener(kHideLean, this, [this] { notes_.push_back("hide"); });
  Note(jug->onFinished, "finished");
  jug->begin();
  Input::PostTilt({-0.5f, 0, 0});
  RunFor(1);
  EXPECT_EQ(jug->node()->LocalAngles().z, 0);
  // The end angle of -30 asks for a tilt to the right. The tilt of -0.5 before this left the jug
  // at 0; this one turns it, and -30 reads back as 330.
  Input::PostTilt({0.5f, 0, 0});
  RunFor(1);
  EXPECT_NEAR(jug->node()->LocalAngles().z, 330, 1);
  EXPECT_THAT(notes_, ElementsAre("right", "hide", "finished"));
}

TEST_F(MoversTest, ATapFinishesTheTurnAtAnyAngle) {
  Open("{name: Jug, use: TapArea, GravityLeanTool: {}}");
  const Ref<GravityLeanTool> jug = On<GravityLeanTool>("Jug");
  Note(jug->onFinished, "finished");
  for (const float angle : {32.5f, -47.5f, 2.5f, 170.f}) {
    // The jug is not put back between rounds, so each turn starts from the last end angle.
    // DeltaAngle is needed because angles wrap: -47.5 is the same as 312.5.
    jug->endEulerAngles = angle;
    jug->begin();
    Tap(jug);
    RunFor(0.7f);
    EXPECT_NEAR(DeltaAngle(jug->node()->LocalAngles().z, angle), 0, 2);
    EXPECT_THAT(std::exchange(notes_, {}), ElementsAre("finished"));
  }
}

TEST_F(MoversTest, TweezersCarryAnItemToTheirPlate) {
  Open(R"(
    Canvas: {}
    children:
      - {name: Gem, sprite: ui/hints#target}
      - {name: Tweezers, TweezerLogic: {tweezerItemImage: Item}, children: [{name: Item, Image: {}}]}
      - {name: Plate, TweezerPlate: {}, children: [{name: Slot, Image: {}}]})");
  const Ref<TweezerPlate> plate = On<TweezerPlate>("Plate");
  EXPECT_FALSE(plate->node()->IsActive());
  EXPECT_EQ(On<Image>("Item")->color, Color::Clear());

  On<TweezerLogic>("Tweezers")->AddItem(On<Image>("Gem"), 0.5f);
  // Show comes right after Hide and must win: the plate ends up in place, and the callback given
  // to Hide is not called.
  plate->Hide({this, [this] { notes_.push_back("hidden"); }});
  plate->Show();
  plate->AddImageToPlate(On<Image>("Item"));
  // An empty target is allowed and changes nothing; the slot goes on showing the gem, not the
  // hand.
  plate->AddSpriteToPlate({}, Sprite::Find("ui/hints#hand"));
  RunFor(1);
  EXPECT_EQ(Named("Item")->LocalScale().x, 0.5f);
  EXPECT_EQ(On<Image>("Slot")->GetSprite(), On<Image>("Gem")->GetSprite());
  EXPECT_EQ(plate->node()->AnchoredPosition().x, -180);
  EXPECT_THAT(Notes(), IsEmpty());

  // This time the hiding runs to its end, so the gem is switched off and the callback comes
  // exactly once.
  plate->AddToPlateAndHide(Named("Gem"), {this, [this] { notes_.push_back("hidden"); }});
  RunFor(1.1f);
  EXPECT_FALSE(Named("Gem")->IsActive());
  EXPECT_THAT(Notes(), ElementsAre("hidden"));
}

TEST_F(MoversTest, APadRepeatsItsHeldButton) {
  Open(R"(
    name: Pad
    Canvas: {}
    ControlPad: {circleDrag: Knob}
    children:
      - {name: Knob, use: SceneTool, position: [200, 0]}
      - name: Left
        size: [90, 90]
        HitArea: {}
        UITouchScale: {onTouchDown: {call: ControlPad.TouchDown, with: .}, onTouchUp: {call: ControlPad.TouchUp, with: .}})");
  Note(On<ControlPad>("Pad")->OnTouchDownHold, "hold");
  Press(Named("Left"));
  Step(4);
  Release();
  Press(Named("Knob"));
  // The count is read after the button was let go and the knob pressed, so a repeat that went on
  // past the release would push it above five.
  EXPECT_EQ(notes_.size(), 5);
  EXPECT_TRUE(On<CanvasDrag>("Knob")->isDragging());
}

TEST_F(MoversTest, SmallMoversGoTheirWays) {
  Open(R"(
    children:
      - {name: Road, children: [{name: A, position: [1, 1]}, {name: B, position: [2, 1]}, {name: C, position: [2, 3]}]}
      - {name: Ant, MoveWithPoint: {roadRoot: Road, during: 1.5}}
      - {name: Hat, FollowMaster: {master: Ant}}
      - {name: Thread, LineRenderer: {}, LineCtrl: {startPos: Ant, targetPos: Ant}}
      - {name: Pupil, EyeFollowMouse: {radiusX: 0.1}}
      - {name: Slider, position: [100, 7, 3], LimitMove: {}})");
  Named("Slider")->SetLocalPosition({300, 50, 3});
  Press(Vec2(760, 576));
  RunFor(1.2f);
  EXPECT_TRUE(Near(Named("Hat")->Position(), Vec3(2, 3, 0)));
  // Both ends name the ant, yet they differ: the start keeps the place where the ant set out, A,
  // while the other end has followed it to C.
  EXPECT_THAT(On<LineRenderer>("Thread")->positions, ElementsAre(Vec3(1, 1, 0), Vec3(2, 3, 0)));
  EXPECT_TRUE(Near(Named("Pupil")->Position(), Vec3(0.1f, 0, 0), 0.01f));
  // LimitMove holds x at 250 where 300 was asked for, puts y back to the 7 it began with, and sets
  // z to 0.
  EXPECT_EQ(Named("Slider")->LocalPosition(), Vec3(250, 7, 0));
  EXPECT_TRUE(Named("Ant")->IsActive());
  Release();
  RunFor(1);
  EXPECT_TRUE(Near(Named("Pupil")->Position(), Vec3(0)));
  EXPECT_FALSE(Named("Ant")->IsActive());
}

TEST_F(MoversTest, SceneAidsDoTheirJobsOnce) {
  Open(R"(
    name: Canvas
    Canvas: {}
    children:
      - {name: ButtonAll, Button: {}, TestTool: {}}
      - {name: Comb, use: SceneTool, CollisionTriggerTool: {dragingToolSoundPath: hum}}
      - name: Doll
        position: [50, 0]
        children: [{name: head, children: [{name: Knot1, use: LevelTarget, children: [{name: Arrow}]}]}]
      - {name: NewDoll, children: [{name: head}]}
      - TargetColliderTransfer: {source: Doll, target: NewDoll, start: true}
        name: Aid
      - {name: Aid, ToolSoundChecker: {startCheck: true, applyData: true}}
      - {name: Aid, ToolTargetSetting: {startCheck: true, startSetupToolsTarget: true, toolTargetNames: [Knot]}})");
  Step();
  // The transfer moves the target across to the node at the same path under NewDoll, which also
  // takes the old doll's place; the old one is then found as Doll_old.
  EXPECT_EQ(Named("Knot1")->Path(), "Canvas/NewDoll/head/Knot1");
  EXPECT_TRUE(Near(Named("NewDoll")->Position(), Named("Doll_old")->Position()));
  const Ref<CollisionTriggerTool> comb = On<CollisionTriggerTool>("Comb");
  EXPECT_EQ(comb->dragingToolSoundPath, "");
  // The listed name Knot also matches Knot1, and the arrow under that target becomes the comb's
  // dragging tip.
  EXPECT_THAT(comb->colliders, ElementsAre(On<Collider>("Knot1")));
  EXPECT_THAT(comb->draggingTips, ElementsAre(Named("Arrow")));
  EXPECT_TRUE(On<TestTool>("ButtonAll")->btnAllDone);
}

}  // namespace
}  // namespace tavi
