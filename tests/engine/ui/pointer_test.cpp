/*
 * Checks which node a pointer hits and which handler calls follow, in what order. Spy components
 * append their node's name and the call to one shared string, and a test takes that string out
 * after each gesture to compare it. DragSpy can also grab the gesture or destroy itself during the
 * press, and Faulty throws from the calls made while drawing and hit testing. The rest asks for
 * the topmost hit at a point and expects a name, or an empty string for none.
 */
#include "engine/ui/pointer.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/graphic.h"
#include "ui_test.h"

namespace tavi {
namespace {

// Shared by the whole file because the spies are created from YAML and hold no link to the test.
// The fixture's constructor empties it, so nothing is carried over from an earlier test.
std::string events;

class TapSpy : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
 public:
  void OnPointerDown(PointerEvent&) override { Note("down"); }
  void OnPointerUp(PointerEvent&) override { Note("up"); }
  void OnPointerClick(PointerEvent&) override { Note("click"); }

 protected:
  void Note(const std::string& what) const { events += node()->name + "." + what + " "; }
};

class DragSpy : public TapSpy, public DragHandler, public PointerExitHandler, public HitFilter {
 public:
  void OnPointerDown(PointerEvent& event) override {
    TapSpy::OnPointerDown(event);
    // Setting dragging during the press starts the drag at once, without waiting for the threshold
    // and without a begin call. From then on held_ takes the node out of hit testing.
    event.dragging = held_ = grabs;
    if (grabs) node()->SetParent(Node::FindByName("Canvas"));
    // This has to stay last, since the object must not be touched after it is destroyed.
    if (dies) DestroyNow(this);
  }
  void OnBeginDrag(PointerEvent&) override { Note("begin"); }
  void OnDrag(PointerEvent&) override { Note("drag"); }
  void OnEndDrag(PointerEvent&) override { Note("end"); }
  void OnPointerExit(PointerEvent&) override {
    if (!grabs) Note("exit");
  }
  bool AcceptsPointerAt(Vec2) const override { return !held_; }

  bool grabs = false;
  bool dies = false;

 private:
  bool held_ = false;
};

class Faulty : public DrawModifier, public HitFilter {
 public:
  void Modify(DrawEffects&) const override { throw std::logic_error("in drawing"); }
  bool AcceptsPointerAt(Vec2) const override { throw std::logic_error("in filtering"); }
};

TAVI_COMPONENT(Faulty, Component) {}
TAVI_COMPONENT(TapSpy, Component) {}
TAVI_COMPONENT(DragSpy, TapSpy) { TAVI_FIELDS(grabs, dies); }

class PointerTest : public UiTest {
 protected:
  PointerTest() { events.clear(); }
  // Hands out the calls collected so far and clears them, so the next comparison sees the next
  // gesture alone.
  static std::string Events() { return std::exchange(events, {}); }
  static std::string HitAt(float x, float y) {
    const Ref<Node> hit = Pointer::TopHit(At(x, y));
    return hit ? hit->name : "";
  }
};

TEST_F(PointerTest, ADragBeginsAtTheThresholdAndSendsNothingWhileTheFingerRests) {
  Show("- {name: A, size: 200, HitArea: {}, DragSpy: {}}");
  Press(At(0, 0));
  MoveTo(At(9, 0));
  EXPECT_EQ(Events(), "A.down ");
  MoveTo(At(11, 0));
  // Steps without movement must not add drag calls. The finger is still inside A at 11, so the
  // release is a click as well as the end of a drag.
  Step(5);
  Release();
  EXPECT_EQ(Events(), "A.begin A.drag A.up A.click A.end ");

  // The two moves lead out of A, which ends at x 100: the exit comes before the begin, and there
  // is no click.
  Drag(At(0, 0), At(300, 0), 2);
  EXPECT_EQ(Events(), "A.down A.exit A.begin A.drag A.drag A.up A.end ");
}

TEST_F(PointerTest, WhatIsGrabbedAtThePressKeepsTheGestureAndItsClick) {
  Show("- {name: Bar, children: [{name: A, size: 200, HitArea: {}, DragSpy: {grabs: true}}]}");
  Press(At(0, 0));
  // Nothing is hit here while A is held, yet A keeps receiving the gesture. A move of 1 is far
  // below the threshold and still counts as a drag.
  EXPECT_EQ(HitAt(0, 0), "");
  MoveTo(At(1, 0));
  Release();
  EXPECT_EQ(Events(), "A.down A.drag A.up A.click A.end ");
}

TEST_F(PointerTest, AParentThatTakesTheDragEndsTheChildsPress) {
  Show("- {name: List, DragSpy: {}, children: [{name: Icon, size: 200, HitArea: {}, TapSpy: {}}]}");
  Tap(At(0, 0));
  EXPECT_EQ(Events(), "Icon.down Icon.up Icon.click ");
  Drag(At(0, 0), At(50, 0), 1);
  // Icon is 200 wide, so the finger never leaves it. It loses its click because List takes over
  // the drag, and it gets its up before List's begin.
  EXPECT_EQ(Events(), "Icon.down Icon.up List.begin List.drag List.end ");

  // With its handler disabled, Icon still takes the hit through its HitArea, and the press goes up
  // to the parent.
  On<TapSpy>("Icon")->SetEnabled(false);
  Tap(At(0, 0));
  EXPECT_EQ(Events(), "List.down List.up List.click ");
}

TEST_F(PointerTest, APressThatIsCancelledOrCoveredOrDestroyedIsNoClick) {
  Show(R"(
- {name: A, size: 200, HitArea: {}, TapSpy: {}}
- {name: Doomed, position: [0, 300], size: 200, HitArea: {}, DragSpy: {dies: true}}
- {name: Blocker, active: false, anchors: stretch, Image: {}})");
  Drag(At(0, 300), At(50, 300));
  EXPECT_EQ(Events(), "Doomed.down ");

  Press(At(0, 0));
  // Losing the focus ends the press with an up but no click, so that pressed looks can be undone.
  Input::PostFocus(false);
  Step(2);
  EXPECT_EQ(Events(), "A.down A.up ");

  Input::PostFocus(true);
  Press(At(0, 0));
  Named("Blocker")->SetActive(true);
  Release();
  EXPECT_EQ(Events(), "A.down A.up ");
}

TEST_F(PointerTest, AFaultWhileLookingForTheHitIsLoggedAndTheTapArrives) {
  Show("- {name: A, size: 200, HitArea: {}, TapSpy: {}, Faulty: {}}");
  Tap(At(0, 0));
  // An exception in a filter must neither reject the node nor stop the gesture. The log names the
  // node and the component at fault.
  EXPECT_EQ(Events(), "A.down A.up A.click ");
  EXPECT_TRUE(Logged("A (Faulty): in drawing"));
  EXPECT_TRUE(Logged("A (Faulty): in filtering"));
}

TEST_F(PointerTest, AModalLayerTakesWhatIsCarriedOutOfTheHand) {
  Show("- {name: A, size: 200, HitArea: {}, DragSpy: {grabs: true}}");
  Press(At(0, 0));
  // The modal layer appears in mid gesture: A gets its up and end, but neither the move nor a
  // click.
  Input::AddModal(Node::Create("Panel"));
  MoveTo(At(50, 0));
  Release();
  EXPECT_EQ(Events(), "A.down A.up A.end ");
}

TEST_F(PointerTest, WhatIsParkedOutsideThePictureCannotBePressed) {
  Show("- {name: A, position: [384, 0], size: 200, HitArea: {}, TapSpy: {}}");
  // A spans x 284 to 484, so both points lie inside it. The edge of the picture falls between
  // them.
  EXPECT_EQ(HitAt(380, 0), "A");
  EXPECT_EQ(HitAt(390, 0), "");
  Press(At(390, 0));
  EXPECT_FALSE(Input::Pointer().held);
}

TEST_F(PointerTest, OnlyControlsAndPlainRectanglesTakeHits) {
  Show(R"(
- {name: Clear, position: [-200, 0], size: 100, Image: {color: [0, 0, 0, 0], hitPadding: [20, 0]}}
- {name: Tool, TapSpy: {}, HitArea: {}, children: [{name: Part, size: 100, RawImage: {}}]}
- {name: Flat, size: 100, scale: 0, Image: {}}
- {name: Faded, CanvasGroup: {hit: false}, children: [{name: Ghost, size: 100, Image: {}}]}
- {name: Window, position: [0, 300], size: 100, RectMask: {}, children: [{name: Wide, size: 300, Image: {}}]}
- {name: Shape, position: [0, -300], size: 100, RawImage: {}, Mask: {}, children: [{name: Cut, size: 300, Image: {}}]}
- {name: Decoration, anchors: stretch, RawImage: {}})");
  // Clear ends at x -250, and its horizontal padding of 20 extends that to -270. It is hit
  // although fully transparent, while y 55 fails for want of vertical padding.
  EXPECT_EQ(HitAt(-265, 0), "Clear");
  EXPECT_EQ(HitAt(-200, 55), "");
  EXPECT_EQ(HitAt(40, 300), "Wide");
  EXPECT_EQ(HitAt(60, 300), "");
  EXPECT_EQ(HitAt(40, -300), "Cut");
  EXPECT_EQ(HitAt(60, -300), "");
  // Flat, Ghost and Decoration come later in the list and also cover the centre, so a wrong hit
  // would show up as one of their names.
  EXPECT_EQ(HitAt(0, 0), "Part");
  // Part is hit on behalf of the control above it, so switching off Tool's graphic takes Part out
  // too.
  On<Graphic>("Tool")->SetTakesHits(false);
  EXPECT_EQ(HitAt(0, 0), "");
}

TEST_F(PointerTest, TheFrontCanvasIsHitUnlessAModalLayerHasTheInput) {
  Make("{name: Front, Canvas: {sortingOrder: 1}, children: [{name: Small, size: 100, Image: {}}]}");
  Show("- {name: Large, size: 300, Image: {}}");
  // Front was made first, so it is the sorting order and not the order of creation that puts it on
  // top.
  EXPECT_EQ(HitAt(0, 0), "Small");
  Tap(At(100, 0));
  EXPECT_TRUE(Pointer::IsOverUi());
  Tap(At(200, 0));
  EXPECT_FALSE(Pointer::IsOverUi());
  Input::AddModal(Named("Large"));
  EXPECT_EQ(HitAt(0, 0), "Large");
}

}  // namespace
}  // namespace tavi
