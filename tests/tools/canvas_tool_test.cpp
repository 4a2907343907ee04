/*
 * Drives drag tools with a simulated finger on a canvas and checks what they report, where they
 * end up and what they leave switched on. Most tests open the same soap tool through OpenSoap,
 * carry it, release it, let time run for the flight home and then call ExpectAtRest. Events are
 * noted by name in the order they are raised. The last tests open scenes of their own for
 * scrolling bars, bar tools and icon buttons.
 */
#include "engine/input/input.h"
#include "engine/motion/tweens.h"
#include "engine/ui/pointer.h"
#include "frame/widgets/page_view.h"
#include "tool_test.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/drag_zone.h"
#include "tools/drag/tool_icon_button.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace tavi {
namespace {

// Where the Soap template puts the tool; the two must change together.
constexpr Vec3 kHome{-200, -300, 0};
// A screen point away from both targets.
constexpr Vec2 kNowhere{600, 200};

class CanvasToolTest : public ToolTest {
 protected:
  /// `extra` is laid over a small tool with two targets.
  void OpenSoap(const std::string& extra = "") {
    // Settings in `extra` are laid over these key by key: a test that sets only the dragging
    // parent still gets the scale of 1.5.
    DefineTemplate("Soap", R"(
      use: PopupTool
      size: [40, 40]
      position: [-200, -300]
      CanvasDrag: {dragChangeScale: 1.5, dragChangeRotate: 30}
      CollisionTriggerTool: {colliders: [A, B], draggingTips: [A/Arrow], dragingToolSoundPath: hum})");
    // `extra` lands inside the braces of the Soap entry, so it must be written as comma-separated
    // keys in flow style. Left empty, it leaves a trailing comma, which YAML allows.
    Open(R"(
      name: Canvas
      Canvas: {}
      children:
        - {name: A, use: PopupTarget, position: [-200, 200], children: [{name: Arrow, active: false}]}
        - {name: B, use: PopupTarget, position: [200, 200]}
        - {name: Behind, use: LevelTarget, size: [768, 1152]}
        - {name: Zone, size: [500, 700], BoxCollider: {}}
        - name: bottom
          children:
            - {name: Soap, use: Soap, )" +
         extra + R"(}
            - {name: Towel})");
    // Looked up anew on each call, since a test may open the scene several times.
    soap = Named("Soap");
    tool = soap->Get<CollisionTriggerTool>();
    drag = tool->drager();
  }

  // The full state a tool must return to after a drag, whatever ended it: parent, order, pose,
  // readiness and silence.
  void ExpectAtRest() {
    EXPECT_EQ(soap->Path(), "Canvas/bottom/Soap");
    // Towel is the second child, so a tool put back at the end of the bar would show up here as
    // index 1.
    EXPECT_EQ(soap->SiblingIndex(), 0);
    EXPECT_TRUE(Near(soap->LocalPosition(), kHome));
    EXPECT_TRUE(Near(soap->LocalScale(), Vec3(1)));
    // Compared as a difference of angles, so that 360 degrees counts as 0.
    EXPECT_NEAR(DeltaAngle(0, soap->LocalAngles().z), 0, 0.01f);
    EXPECT_TRUE(drag->CanBePickedUp());
    EXPECT_FALSE(Humming());
  }

  Ref<Node> soap;
  Ref<CollisionTriggerTool> tool;
  Ref<CanvasDrag> drag;
};

TEST_F(CanvasToolTest, IsCarriedToATargetAndFliesHome) {
  // Names the dragging parent and leaves the node reference null; other tests set the node
  // instead.
  OpenSoap("CanvasDrag: {dragingParentNode: ~, dragingParent: Canvas}");
  Note(tool->onToolStart, "start");
  Note(tool->onHoverCollisionsEvt, "hover");
  Note(tool->onHoverOutCollisionsEvt, "out");
  Note(tool->onToolEnd, "end");
  Note(drag->OnTweenOverActionOnce, "home");
  // Targets can be hit only while the tool is being dragged.
  EXPECT_FALSE(On<Collider>("A")->IsEnabled());

  Carry(soap, Named("B"));
  // Notes() also empties the list, so each check sees only what was raised since the one before.
  // The way to B first crosses empty ground, hence "out" before "hover".
  EXPECT_THAT(Notes(), ElementsAre("start", "out", "hover"));
  EXPECT_EQ(tool->currentCollider, On<Collider>("B"));
  EXPECT_EQ(soap->Path(), "Canvas/Soap");
  EXPECT_TRUE(Near(soap->LocalScale(), Vec3(1.5f)));
  EXPECT_TRUE(Named("Arrow")->IsActive() && Humming());
  EXPECT_FALSE(Pointer::IsOverUi());
  RunFor(3);
  EXPECT_THAT(Notes(), IsEmpty()) << "a resting finger does not hover";
  EXPECT_FALSE(Named("Arrow")->IsActive());

  Release();
  // On the way home the tool cannot be taken again, and its targets are already off.
  EXPECT_FALSE(On<Collider>("A")->IsEnabled() || drag->CanBePickedUp());
  RunFor(0.5f);
  EXPECT_THAT(Notes(), ElementsAre("end", "home"));
  ExpectAtRest();

  // The soap is 40 wide, so 55 from its centre is well outside the picture and still has to pick
  // it up. "home" is not noted again because that handler runs only once.
  Tap(PointOf(soap) + Vec2(55, 55));
  RunFor(1);
  EXPECT_THAT(Notes(), ElementsAre("start", "out", "end")) << "a small tool is easy to hit";
}

TEST_F(CanvasToolTest, MashingLeavesItAtRest) {
  OpenSoap("CanvasDrag: {dragingParentNode: Canvas}");
  for (const auto effect : {DragBackEffect::TweenPosition, DragBackEffect::TweenScale, DragBackEffect::Immediately}) {
    drag->backEffect = effect;
    drag->backDuring = 0.1f;
    // The cycles of 2, 5, 7 and 9 mix short presses, drags, lost focus and waits in many ways. For
    // i = 7 the finger moves with a count of 3, the focus goes and comes back, and 7 steps follow
    // the release; for i = 9 there is no wait at all before the next press.
    for (int i = 0; i < 40; ++i) {
      Press(soap);
      if (i % 2) MoveTo(kNowhere, 1 + i % 5);
      if (i % 7 == 0) {
        Input::PostFocus(false);
        Step();
        Input::PostFocus(true);
      }
      Release();
      Step(i % 9);
    }
    // Gives the last flight home time to end before the pose is checked.
    RunFor(1);
    ExpectAtRest();
  }
}

TEST_F(CanvasToolTest, WithoutABackItStaysWhereItIsDroppedAndDoesNotGrow) {
  OpenSoap("CanvasDrag: {releaseAutoBack: false}");
  // Each drag enlarges the tool 1.5 times. If the growth were kept on release, five drags would
  // leave it about 7.6 times its size.
  for (int i = 0; i < 5; ++i) {
    Carry(soap, kNowhere);
    Release();
  }
  RunFor(1);
  EXPECT_TRUE(Near(PointOf(soap), kNowhere, 1.5f));
  EXPECT_NEAR(soap->LocalPosition().z, 0, 1e-3f);
  // Stands in for the missing flight home, and has to restore the scale and angle too.
  drag->SetDefaultPosition();
  ExpectAtRest();
}

TEST_F(CanvasToolTest, ADragCutShortFallsSilentAndRaisesNoEnd) {
  OpenSoap();
  Note(tool->onToolEnd, "end");
  // Three levels at which a drag can be cut off: the tool, its drag component and the whole node.
  const std::function<void(bool)> switches[] = {
      [&](bool on) { tool->SetDragEnable(on); },
      [&](bool on) { drag->SetEnabled(on); },
      [&](bool on) { soap->SetActive(on); },
  };
  for (const auto& setUsable : switches) {
    Press(soap);
    MoveTo(Named("A"), 5);
    setUsable(false);
    EXPECT_FALSE(Humming());
    Release();
    EXPECT_THAT(Notes(), IsEmpty());
    // The targets stay on, because the steps that end a normal drag have not run; the back below
    // puts that right.
    EXPECT_TRUE(On<Collider>("A")->IsEnabled());
    setUsable(true);
    drag->BackPosition(DragBackEffect::Immediately, 0);
    RunFor(1);
    ExpectAtRest();
    // Empties the list for the next round.
    Notes();
  }
  Carry(soap, kNowhere);
  // The finger is still down here, so the move and the release that follow must cope with a tool
  // that is gone.
  Destroy(soap);
  MoveTo(Named("A"), 3);
  Release();
  EXPECT_FALSE(Humming());
}

TEST_F(CanvasToolTest, ABackBeforeAnyDragGoesToTheFirstPose) {
  OpenSoap("CanvasDrag: {enabled: false}");
  // No drag has recorded a starting pose yet, so the tool must already know the one it was opened
  // with.
  drag->BackPosition();
  drag->SetEnabled(true);
  RunFor(1);
  ExpectAtRest();
}

TEST_F(CanvasToolTest, SomeBacksDestroyIt) {
  for (const std::string effect : {"ScaleDestroy", "FadeOutDestroy", "Destroy"}) {
    OpenSoap("CanvasDrag: {backEffect: " + effect + "}");
    Note(drag->OnTweenOverAction, "over");
    Drag(PointOf(soap), kNowhere);
    RunFor(0.6f);
    // The reference turns false once its node is destroyed.
    EXPECT_FALSE(soap) << effect;
    EXPECT_THAT(Notes(), ElementsAre("over"));
    // Takes the old scene away at once, so that the names looked up in the next round can only
    // mean the new one.
    DestroyNow(Named("Canvas"));
  }
}

TEST_F(CanvasToolTest, CountsOnlyItsLiveTargets) {
  OpenSoap("CollisionTriggerTool: {sendHoverEvtOnce: true}");
  int hovers = 0, done = 0;
  const Callback<> onDone{this, [&] { ++done; }};
  tool->onHoverCollisionsEvt.Add(this, [&] { ++hovers; });
  Carry(soap, Named("A"));
  MoveTo(Named("B"), 30);
  // One hover for the whole drag, although it crosses both A and B.
  EXPECT_EQ(hovers, 1);

  tool->TempRemoveCurrentCollider(onDone);
  tool->TempRemoveTargetCollider(On<Collider>("A"), onDone);
  // Zone is not among the targets, so removing it must not count as finishing them.
  tool->RemoveTargetCollider(On<Collider>("Zone"), onDone);
  EXPECT_EQ(done, 0);
  // The arrow belongs to A and leaves the tips with it; the reset below brings both back.
  EXPECT_THAT(tool->draggingTips, IsEmpty());
  tool->RemoveTargetCollider(On<Collider>("B"), onDone, TargetRemoval::Destroy);
  EXPECT_EQ(done, 1);

  tool->ResetTempRemoveTarget();
  Step();
  EXPECT_THAT(tool->LiveTargets(), ElementsAre(On<Collider>("A")));
  EXPECT_THAT(tool->draggingTips, ElementsAre(Named("Arrow")));
  // B was destroyed, not set aside, so the reset cannot return it and its place in the list stays
  // as null.
  EXPECT_THAT(tool->colliders, ElementsAre(On<Collider>("A"), nullptr));
  tool->AddCollider(On<Collider>("Zone"));
  EXPECT_EQ(tool->targetColliderCount(), 2);
  // The total counts the empty place as well: A, null and Zone make 3, of which 2 are live.
  EXPECT_EQ(tool->totalColliderCount(), 3);
}

TEST_F(CanvasToolTest, ACancelledDragGoesHomeAndStaysOff) {
  OpenSoap("CanvasDrag: {dragingParentNode: Canvas}");
  Carry(soap, Named("A"));
  tool->CancelDrag();
  MoveTo(kNowhere, 5);
  Release();
  RunFor(1);
  EXPECT_FALSE(drag->CanBePickedUp() || On<Collider>("A")->IsEnabled());
  // Has to come before the check, since being at rest includes being ready to be picked up.
  tool->SetDragEnable(true);
  ExpectAtRest();
}

TEST_F(CanvasToolTest, ChangesItsLooksAndSpeaksOnce) {
  DefineSound("hello", 0.1f);
  OpenSoap(R"(
              children: [{name: Picture, size: [40, 40], Image: {}}, {name: Open, active: false}],
              BaseTool: {tool_default_Image: Picture, tool_use_go: Open, canEdgeFlip: true, enableClickAnim: true,
                         startDragVoicePath: hello})");
  Note(tool->onToolClick, "click");
  // Ten pixels from the left edge, close enough to turn the picture round.
  Carry(soap, Vec2(10, 500));
  EXPECT_TRUE(Named("Open")->IsActive());
  EXPECT_EQ(Named("Picture")->LocalScale().x, -1);
  Release();
  RunFor(1);
  EXPECT_FALSE(Named("Open")->IsActive());
  // A drag that ends is not a click.
  EXPECT_THAT(Notes(), IsEmpty());

  Tap(soap);
  Step(5);
  EXPECT_THAT(Notes(), ElementsAre("click"));
  // Caught in the middle of the click animation, which lifts the picture and sets it down again.
  EXPECT_GT(Named("Picture")->LocalPosition().y, 20);
  RunFor(1);
  ExpectAtRest();
  // Both the drag and the tap took hold of the tool, yet the voice speaks only the first time.
  EXPECT_EQ(std::ranges::count(SoundsPlayed(), "hello"), 1);
}

TEST_F(CanvasToolTest, AZoneHoldsItIn) {
  OpenSoap("CanvasDragTool: {Dragzone: Zone}");
  Carry(soap, Vec2(760, 576));
  // The zone is 500 wide and 100 pixels make a unit, so its edge is at 2.5. The finger at x 760 is
  // 3.76 units from the middle of the screen.
  EXPECT_TRUE(Near(Vec2(soap->Position()), Vec2(2.5f, 0), 0.01f));
  Release();
  EXPECT_FALSE(On<Collider>("Zone")->IsEnabled());
}

TEST_F(CanvasToolTest, LeavingAZoneCanEndItsDrag) {
  OpenSoap("CanvasDragDisAppearTool: {Dragzone: Zone}");
  Carry(soap, Vec2(760, 576));
  EXPECT_FALSE(drag->IsEnabled() || Humming());
  // The finger goes on to 3.76, but the tool stops following soon after the edge at 2.5.
  EXPECT_LT(soap->Position().x, 3.5f);
}

TEST_F(CanvasToolTest, InAScrollingBarARefusedDragScrolls) {
  Open(R"(
    name: Canvas
    Canvas: {}
    children:
      - name: Bar
        size: [200, 400]
        ScrollView: {content: Content, vertical: true}
        children:
          - name: Content
            size: [200, 1000]
            children: [{name: Comb, use: SceneTool, CanvasDrag: {releaseAutoBack: false}}])");
  const Ref<Node> comb = Named("Comb");
  // The bar spans x 284 to 484. The first carry leaves it, and the second drops the comb back in
  // its middle, where the drag below has to begin.
  for (const float x : {500.f, 384.f}) {
    Carry(comb, Vec2(x, 600));
    Release();
    EXPECT_NEAR(PointOf(comb).x, x, 2);
  }
  EXPECT_EQ(Named("Content")->LocalPosition().y, 0);
  // With this check added the downward drag is refused, and the bar gets the movement instead.
  comb->Get<CanvasDrag>()->DragValidCheckEvent.Add(this, &BaseTool::DragValidCheck);
  Drag(PointOf(comb), PointOf(comb) - Vec2(0, 100));
  EXPECT_LT(Named("Content")->LocalPosition().y, -50);
}

TEST_F(CanvasToolTest, InAPagedBarASwipeTurnsThePageAndAPullTakesTheTool) {
  Open(R"(
    name: Canvas
    Canvas: {}
    children:
      - name: Bar
        size: [400, 200]
        HitArea: {}
        PageView: {content: Pages, horizontal: true}
        children:
          - name: Pages
            size: [800, 200]
            HorizontalLayoutGroup: {}
            children:
              - {name: First, size: [400, 200], children: [{name: Comb, use: SceneTool, CanvasDrag: {dragOnPointerDown: false}}]}
              - {name: Second, size: [400, 200]})");
  const Ref<PageView> bar = On<PageView>("Bar");
  const Ref<BaseTool> comb = On<BaseTool>("Comb");
  comb->drager()->DragValidCheckEvent.Add(this, &BaseTool::DragValidCheck);
  Note(comb->onToolStart, "start");
  const Vec2 home = PointOf(comb);

  // Purely sideways, so the page turns and the tool never starts.
  Drag(home, home - Vec2(90, 0), 4);
  RunFor(1);
  EXPECT_EQ(bar->currentPage(), 1);
  EXPECT_THAT(Notes(), IsEmpty());
  // Back without animation, so that `home` is over the comb again.
  bar->GotoPage(0, false);

  // Either way of ending the pull leaves the page alone, and the tool free for the next one.
  for (const bool fliesHome : {true, false, true}) {
    comb->drager()->releaseAutoBack = fliesHome;
    // The round without a flight home leaves the comb where it was dropped, and the next pull
    // starts at `home`.
    comb->node()->SetLocalPosition({});
    // As far sideways as the swipe above, but with 200 upwards, which makes it a pull.
    Drag(home, home + Vec2(-90, 200), 4);
    RunFor(1);
    EXPECT_THAT(Notes(), ElementsAre("start"));
    EXPECT_EQ(bar->currentPage(), 0);
    EXPECT_TRUE(Near(PointOf(Named("First")), home));
    EXPECT_EQ(static_cast<bool>(Near(PointOf(comb), home)), fliesHome);
  }
}

TEST_F(CanvasToolTest, ABarToolShakesClicksAndCompletes) {
  Open(R"(
    name: Canvas
    Canvas: {}
    children: [{name: BathTool, use: BarTool, UIToolCompleteCheck: {clickTool: true, touchEnable: false}}])");
  const Ref<UIToolCompleteCheck> mark = On<UIToolCompleteCheck>("BathTool");
  Note(mark->OnClickToolClick, "click");
  Note(On<BaseTool>("BathTool")->onToolStart, "start");
  for (int i = 0; i < 10; ++i) Tap(mark);
  // Refused taps shake the tool, and repeated ones must not add up to a lasting shift.
  EXPECT_FALSE(Near(mark->node()->LocalPosition(), Vec3(0)));
  RunFor(0.5f);
  EXPECT_TRUE(Near(mark->node()->LocalPosition(), Vec3(0)));
  EXPECT_THAT(Notes(), IsEmpty());

  mark->SetTouchEnable(true);
  Drag(PointOf(mark), kNowhere);
  // A click tool answers even a drag with a click, and is never carried.
  EXPECT_EQ(notes_, std::vector<std::string>{"click"});

  mark->OnClickToolClick.Add(this, [mark] { Scale(mark, 0.f, 0.4f); });
  Tap(mark);
  RunFor(0.5f);
  EXPECT_TRUE(Near(mark->node()->LocalScale(), Vec3(1))) << "the pop comes after the handlers, and so wins";

  mark->node()->Send("OnComplete");
  RunFor(1);
  EXPECT_TRUE(mark->Complete() && !mark->touchEnable && Named("Done")->IsActive());
  EXPECT_TRUE(Near(Named("Done")->LocalScale(), Vec3(1)));
  On<BaseTool>("BathTool")->SetTouchEnable(false);
  // The mark that shows completion must not catch the finger once touch is off.
  EXPECT_FALSE(Pointer::TopHit(PointOf(Named("Done"))));
}

TEST_F(CanvasToolTest, AnIconReportsAClickOrItsToggleTurningOn) {
  Open(R"(
    Canvas: {}
    children:
      - {name: Plain, size: [90, 90], HitArea: {}, ToolIconButton: {}}
      - {name: Switch, size: [90, 90], position: [200, 0], HitArea: {}, Toggle: {}, ToolIconButton: {}})");
  for (const char* name : {"Plain", "Switch"}) {
    Note(On<ToolIconButton>(name)->onClickEvent, name);
    Tap(Named(name));
    Tap(Named(name));
  }
  // Two taps turn the toggle on and off again, and only the first is reported.
  EXPECT_THAT(notes_, ElementsAre("Plain", "Plain", "Switch"));
}

}  // namespace
}  // namespace tavi
