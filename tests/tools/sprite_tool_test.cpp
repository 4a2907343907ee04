/*
 * Plays through dragging, hovering and tapping of sprites with a simulated finger, and checks
 * events, places and sounds. Most tests open the same bath scene, in which a duck can be carried
 * to two targets, and lay one more tool over the duck. Events go into notes_ by name, and Notes()
 * hands them over and empties the list, so it is also called just to forget what came before. Many
 * tests end by checking that the duck is back in its resting state, because a drag changes its
 * scale, order, layer and sound and must undo them all.
 */
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "tool_test.h"
#include "tools/sprite/sprite_collision_tools.h"
#include "tools/sprite/sprite_drag_hover_listener.h"
#include "tools/sprite/sprite_layer_input_manager.h"
#include "tools/sprite/sprite_touch.h"
#include "tools/sprite/trigger_listener.h"

namespace tavi {

/// Writes down the router's calls as "<node> <call>".
class TouchDiary : public Component {
 public:
  void OnDown(const TouchEvent&) { Write("down"); }
  void OnMove(const TouchEvent&) { Write("move"); }
  void OnClick(const TouchEvent&) { Write("click"); }
  void OnClickNone(const TouchEvent&) { Write("none"); }
  void OnUp(const TouchEvent&) { Write("up"); }
  // Borrowed from the test, which sets it right after adding the component. Write uses it
  // unchecked, so no touch may come before that.
  std::vector<std::string>* pages = nullptr;

 private:
  void Write(const char* call) { pages->push_back(node()->name + " " + call); }
};
TAVI_COMPONENT(TouchDiary, Component) { TAVI_METHODS(OnDown, OnMove, OnClick, OnClickNone, OnUp); }

namespace {

// Must match the position in the duck's template, a place in scene units. kNowhere below is in
// screen pixels and has no target under it.
constexpr Vec3 kHome{-2, -3, 0};
constexpr Vec2 kNowhere{600, 200};

class SpriteToolTest : public ToolTest {
 protected:
  /// `extra` is laid over a duck with two places to go.
  void OpenBath(const std::string& extra = "") {
    // The indicators are matched to the targets by index: the ring belongs to the tub, and the
    // sink has none.
    DefineTemplate("Duck", R"(
      use: DraggableSprite
      sprite: ui/hints#target
      position: [-2, -3]
      SpriteDrag: {dragChangeScale: 1.5, dragChangeOrder: 5, dragSortLayerName: Foreground}
      SpriteDragHoverListener: {specifiedTargets: [Tub, Sink], specifiedTargetIndicators: [Ring, ~]})");
    Open(R"(
      name: Bath
      children:
        - {name: Tub, use: LevelTarget, position: [-2, 2]}
        - {name: Sink, use: LevelTarget, position: [2, 2]}
        - {name: Ring, active: false}
        - {name: Zone, BoxCollider: {size: [5, 7]}}
        - {name: Dialog, active: false, Canvas: {}, HitArea: {hit: true}}
        - {name: Duck, use: Duck, )" +
         extra + "}");
    duck = Named("Duck");
    drag = duck->Get<SpriteDrag>();
    picture = duck->Get<SpriteRenderer>();
  }

  // Holds only once the flight home is over, so run enough time first. It covers each thing a drag
  // changes, and that a new drag can start.
  void ExpectAtRest() {
    EXPECT_TRUE(Near(duck->Position(), kHome));
    EXPECT_TRUE(Near(duck->LocalScale(), Vec3(1)));
    EXPECT_EQ(picture->sortingOrder, 0);
    EXPECT_EQ(picture->sortingLayer, SortingLayer::Default);
    EXPECT_TRUE(drag->CanBePickedUp());
    EXPECT_FALSE(Humming());
  }

  Ref<Node> duck;
  Ref<SpriteDrag> drag;
  Ref<SpriteRenderer> picture;
};

TEST_F(SpriteToolTest, ReportsItsWayOverTargetsAndFliesHome) {
  OpenBath();
  HoveCallBack& events = duck->Get<SpriteDragHoverListener>()->callBack;
  events.VisitMembers([this](const char* name, auto& event) { Note(event, name); });
  Carry(duck, Named("Tub"));
  // The duck is picked up away from the targets, so an out comes before the enter and the first
  // in.
  EXPECT_THAT(Notes(), ElementsAre("OnPickEvent", "OnHoverOutEvent", "OnHoverEnterEvent", "OnHoverInEvent"));
  EXPECT_TRUE(Named("Ring")->IsActive());
  EXPECT_EQ(picture->sortingOrder, 5);
  MoveTo(kNowhere, 10);
  Notes();
  Release();
  EXPECT_THAT(Notes(), ElementsAre("OnDropEvent", "OnDropOutEvent"));
  // On its way home the duck cannot be picked up, and the indicator is already off.
  EXPECT_FALSE(Named("Ring")->IsActive() || drag->CanBePickedUp());
  RunFor(0.5f);
  ExpectAtRest();

  // With this effect the duck is home at once, so a drop judged by where it is afterwards would
  // wrongly count as out.
  drag->backEffect = DragBackEffect::Immediately;
  Carry(duck, Named("Sink"));
  Notes();
  Release();
  EXPECT_THAT(Notes(), ElementsAre("OnDropEvent", "OnDropInEvent")) << "the drop is where it was let go";
  drag->BackPosition();
  ExpectAtRest();
}

TEST_F(SpriteToolTest, MashingLeavesItAtRest) {
  OpenBath("SpriteDragTool: {draggingSoundPath: hum}");
  for (const auto effect : {DragBackEffect::TweenPosition, DragBackEffect::TweenScale, DragBackEffect::Immediately}) {
    drag->backEffect = effect;
    drag->backDuring = 0.1f;
    // The remainders of 5, 7, 9 and 11 keep shifting against each other, so short and long moves,
    // lost focus, a forced way back and presses in mid-flight meet in ever new mixes.
    for (int i = 0; i < 40; ++i) {
      Press(duck);
      MoveTo(kNowhere, 1 + i % 5);
      if (i % 7 == 0) {
        Input::PostFocus(false);
        Step();
        Input::PostFocus(true);
      }
      if (i % 11 == 0) drag->BackPosition();
      Release();
      Step(i % 9);
    }
    RunFor(1);
    ExpectAtRest();
  }
  Carry(duck, kNowhere);
  // Without a sound at this point the last check would pass for nothing. Destroying the held duck
  // must stop the loop, as no release will reach it.
  ASSERT_TRUE(Humming());
  Destroy(duck);
  Step();
  EXPECT_FALSE(Humming());
}

TEST_F(SpriteToolTest, AnImmediateBackInMidFlightLeavesItUsable) {
  OpenBath();
  Note(drag->OnTweenBackAction, "home");
  Carry(duck, kNowhere);
  Release();
  Step(5);
  // Five steps into the flight the duck is put home directly. The flight under way has to end with
  // that, and the home event must come once, not once for each.
  drag->BackPosition(DragBackEffect::Immediately, 0);
  RunFor(1);
  ExpectAtRest();
  EXPECT_EQ(notes_.size(), 1);
}

TEST_F(SpriteToolTest, OnlyAPressOnItselfStartsADrag) {
  OpenBath();
  Carry(duck, kNowhere);
  // The finger is lifted while touch is off, and the duck must still count as let go. Otherwise
  // the later drag from an empty place would move it.
  drag->touchEnable = false;
  Release();
  drag->touchEnable = true;
  Note(drag->OnDragAction, "drag");
  RunFor(1);
  Drag(kNowhere, PointOf(Named("Tub")));

  // Three drags that must not start: from an empty place, through a dialog, and through a tap area
  // lying in front. Only the last is allowed once dragIgnoreTop is off.
  Named("Dialog")->SetActive(true);
  Drag(duck, Named("Tub"));
  Named("Dialog")->SetActive(false);

  Make("{use: TapArea, position: [-2, -3, -1]}");
  Drag(duck, Named("Tub"));
  EXPECT_THAT(Notes(), IsEmpty());
  drag->dragIgnoreTop = false;
  Drag(duck, Named("Tub"));
  EXPECT_THAT(Notes(), ElementsAre("drag"));
}

TEST_F(SpriteToolTest, APausedDragStaysPutAndSilentUntilItIsEnded) {
  OpenBath("SpriteDragTool: {draggingSoundPath: hum}");
  Carry(duck, Named("Tub"));
  drag->PauseDragState();
  MoveTo(kNowhere, 5);
  Release();
  // The duck stays over the tub, where it was paused, though the finger went on and let go; the
  // sound stops with the pause.
  EXPECT_TRUE(Near(Vec2(duck->Position()), Vec2(-2, 2), 0.05f));
  EXPECT_FALSE(Humming());
  drag->EndDragAndBackPosition({1, 1, 0});
  RunFor(1);
  // The drag was ended at (1, 1), so taking off (3, 4) gives the usual home of (-2, -3) and the
  // common check can be used.
  duck->SetPosition(duck->Position() - Vec3(3, 4, 0));
  ExpectAtRest();
}

TEST_F(SpriteToolTest, AStirrerStaysInItsZone) {
  OpenBath("SpriteDragTool: {dragZone: Zone, usedSprite: ui/hints#hand}");
  const SpritePtr rest = picture->sprite;
  Note(duck->Get<SpriteDragTool>()->onDragMove, "move");
  Carry(duck, Vec2(760, 576));
  EXPECT_THAT(Notes(), ElementsAre("move"));
  EXPECT_NE(picture->sprite, rest);
  // A held but resting finger sends no move.
  Step(5);
  EXPECT_THAT(Notes(), IsEmpty());
  // The zone is 5 wide round the middle, so the duck stops at 2.5 although the finger is further
  // right.
  EXPECT_FLOAT_EQ(duck->Position().x, 2.5f);
  Release();
  EXPECT_EQ(picture->sprite, rest);
}

TEST_F(SpriteToolTest, ACollisionToolsTargetsAreOnOnlyDuringItsDrag) {
  OpenBath("SpriteCollisionTriggerTool: {cols: [Tub], hoverSoundPath: hum, shadow: Zone}");
  const Ref<SpriteCollisionTriggerTool> tool = duck->Get<SpriteCollisionTriggerTool>();
  Note(tool->onHover, "hover");
  Note(tool->onEndDrag, "end");
  EXPECT_FALSE(On<Collider>("Tub")->IsEnabled());
  Carry(duck, Named("Sink"));
  // The straight way to the sink does not cross the tub, so nothing is hovered before the second
  // move.
  EXPECT_THAT(Notes(), IsEmpty());
  MoveTo(Named("Tub"), 30);
  EXPECT_EQ(tool->hoverCollider2D(), On<Collider>("Tub"));
  // The shadow is hidden for as long as the drag lasts and comes back with the end.
  EXPECT_TRUE(Humming() && !Named("Zone")->IsActive());
  Release();
  RunFor(1);
  EXPECT_THAT(Notes(), ElementsAre("hover", "end"));
  EXPECT_TRUE(!On<Collider>("Tub")->IsEnabled() && Named("Zone")->IsActive());
  ExpectAtRest();
}

TEST_F(SpriteToolTest, TheLeanToolCanHoverOnceInItsLife) {
  OpenBath("SpriteDragCollistionTool: {colliders: [Tub], sendHoverEvtOnce: true}");
  Note(duck->Get<SpriteDragCollistionTool>()->onHoverCollisionsEvt, "hover");
  for (int i = 0; i < 2; ++i) {
    Carry(duck, Named("Tub"));
    Release();
    RunFor(1);
  }
  // The limit outlives a drag: the second carry over the same target stays silent.
  EXPECT_THAT(notes_, ElementsAre("hover"));
}

TEST_F(SpriteToolTest, AClickIsAQuickPressAndReleaseOnIt) {
  // A level target lies in front of the icon, but the icon's layer mask names only Taps, so it
  // still gets its touches.
  Open(R"(
    children:
      - {name: Bell, use: TapArea, SpriteTouchScale: {}}
      - {name: Icon, use: TapArea, position: [2, 0], SpriteTouch: none, SpriteTouchIcon: {layerMask: Taps}}
      - {use: LevelTarget, z: -1, position: [2, 0]})");
  for (const std::string name : {"Bell", "Icon"}) {
    const Ref<SpriteTap> touch = On<SpriteTap>(name);
    Note(touch->onDown, "down");
    Note(touch->onClick, "click");
    Note(touch->onUp, "up");
    Tap(PointOf(touch) + Vec2(55, 55));
    EXPECT_THAT(Notes(), ElementsAre("down", "click", "up"));
    Drag(PointOf(touch), kNowhere);
    // The finger left before the release, so there is an up but no click.
    EXPECT_THAT(Notes(), ElementsAre("down", "up"));
    Press(touch);
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(touch->node()->LocalScale().x, name == "Bell" ? 1.1f : 1);
    Release();
    // After a hold of 0.6 seconds the bell still sends its up, while the icon sends nothing after
    // its down.
    EXPECT_EQ(Notes().back(), name == "Bell" ? "up" : "down");
  }
}

TEST_F(SpriteToolTest, TheRouterCallsWhatIsUnderTheFinger) {
  // Duck and zone would lie in the finger's way and are switched off, so that only the nodes with
  // a diary can answer.
  OpenBath("active: false");
  Named("Zone")->SetActive(false);
  const Ref<SpriteLayerInputManager> router = Named("Bath")->Add<SpriteLayerInputManager>();
  for (const char* name : {"Tub", "Sink", "Bath"}) Named(name)->Add<TouchDiary>()->pages = &notes_;

  Tap(Named("Tub"));
  EXPECT_THAT(Notes(), ElementsAre("Tub down", "Tub move", "Tub click", "Tub up"));
  Drag(Named("Tub"), Named("Sink"), 1);
  // The node that was pressed goes on getting moves and the up, along with the one now under the
  // finger, which comes first.
  EXPECT_THAT(Notes(), ElementsAre("Tub down", "Tub move", "Sink move", "Tub move", "Sink up", "Tub up"));

  router->messageReceiver = router;
  Tap(kNowhere);
  // With nothing hit, the calls go to the receiver's node, and a none takes the place of the
  // click.
  EXPECT_THAT(Notes(), ElementsAre("Bath move", "Bath none", "Bath up"));

  Press(Named("Tub"));
  // The router is off during the release and never hears of it. When it is on again it must not
  // treat the old press as still going on, even with the dialog open.
  router->SetEnabled(false);
  Release();
  router->SetEnabled(true);
  Named("Dialog")->SetActive(true);
  Notes();
  Tap(Named("Tub"));
  EXPECT_THAT(Notes(), IsEmpty()) << "a missed release must not let touches through a dialog";
}

TEST_F(SpriteToolTest, ATriggerListenerHearsOnlyItsColliders) {
  OpenBath("TriggerListener: {targetListenColliders: [Tub], triggerOnce: true}");
  duck->Get<TriggerListener>()->callBack2O.VisitMembers([this](const char* name, auto& event) { Note(event, name); });
  for (const char* name : {"Tub", "Sink", "Tub"}) {
    duck->SetPosition(Named(name)->Position());
    Step(3);
  }
  // The sink is not listed and stays unheard. On the second visit to the tub begin and end do not
  // come again, since triggerOnce limits them to one, but stay does.
  EXPECT_THAT(Notes(), ElementsAre("onContactBegin", "onContactStay", "onContactEnd", "onContactStay"));
}

}  // namespace
}  // namespace tavi
