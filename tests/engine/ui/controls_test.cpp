/*
 * Puts small YAML canvases on screen, drives them with simulated taps and drags, and checks what
 * the controls report and where their parts end up. Listeners write into a local counter or
 * string, so one comparison at the end covers both the number and the order of calls. The
 * scrolling tests share a view built in the fixture's constructor.
 */
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_test.h"

namespace tavi {
namespace {

using ControlsTest = UiTest;

TEST_F(ControlsTest, AButtonClicksOnlyWhileItCanBeUsed) {
  Show("- {name: A, size: 100, Image: {}, Button: {}}");
  int clicks = 0;
  On<Button>("A")->onClick.Add(this, [&] { ++clicks; });
  Tap(Named("A"));
  On<Button>("A")->interactable = false;
  Tap(Named("A"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AButtonMayDestroyItselfInItsClick) {
  Show("- {name: A, size: 100, Image: {}, Button: {}}");
  const Ref<Button> button = On<Button>("A");
  int clicks = 0;
  button->onClick.Add(button, [&, button] {
    ++clicks;
    DestroyNow(button->node());
  });
  // This listener belongs to the test, not to the button, so it still has to run after the first
  // one has destroyed the node: 1 + 1 = 2.
  button->onClick.Add(this, [&] { ++clicks; });
  Tap(Named("A"));
  Step();
  EXPECT_FALSE(button);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOnAgainstTapsButNotAgainstCode) {
  Show(R"(
- name: Group
  ToggleGroup: {}
  children:
    - {name: A, size: 100, Image: {}, Toggle: {onMark: Tick}, children: [{name: Tick}]}
    - {name: B, size: 100, position: [200, 0], Image: {}, Toggle: {}})");
  std::string changes;
  for (const std::string name : {"A", "B"}) {
    On<Toggle>(name)->onValueChanged.Add(this, [&, name](bool on) { changes += name + (on ? "+" : "-"); });
  }
  EXPECT_FALSE(Named("Tick")->IsActive());
  Tap(Named("A"));
  // The group refuses to let a tap switch off its one lit toggle, and setting a state that already
  // holds reports nothing, so neither this line nor the next adds to changes.
  Tap(Named("A"));
  On<Toggle>("A")->SetOn(true);
  EXPECT_TRUE(Named("Tick")->IsActive());
  Tap(Named("B"));
  On<Toggle>("B")->SetOn(false);
  EXPECT_EQ(changes, "A+A-B+B-");
}

TEST_F(ControlsTest, AHiddenSliderStillMovesItsHandle) {
  Show(R"(
- name: Gauge
  scale: 0
  Slider: {value: 0.25, fill: Fill, handle: Handle}
  children:
    - {name: Fill, position: [0, 50], size: [20, 200], Image: {fillFrom: Bottom}}
    - {name: Handle, position: [30, 0]})");
  // Fill spans y from -50 to 150, so 0.25 puts the handle at -50 + 0.25 * 200 = 0. The 7 below is
  // clamped to 1, which gives 150.
  EXPECT_TRUE(Near(Named("Handle")->LocalPosition(), {30, 0, 0}));
  On<Slider>("Gauge")->SetValue(7);
  EXPECT_EQ(On<Image>("Fill")->FillAmount(), 1);
  EXPECT_TRUE(Near(Named("Handle")->LocalPosition(), {30, 150, 0}));
}

class ScrollTest : public UiTest {
 protected:
  ScrollTest() {
    Show(R"(
- name: View
  size: [200, 400]
  HitArea: {}
  ScrollView: {content: Content, vertical: true}
  children: [{name: Content, size: [200, 1400], pivot: [0.5, 1], anchors: [0.5, 1]}])");
  }
  static float Scrolled() { return Named("Content")->AnchoredPosition().y; }
};

TEST_F(ScrollTest, FollowsTheFingerAlongItsAxisAndGlidesOnlyAfterAFlick) {
  Press(At(0, -100));
  MoveTo(At(0, -80));
  MoveTo(At(50, 20), 10);
  // Resting before the release lets the finger's speed die away, so the content must not glide on.
  // It stands at 100, counted from y -80 where the drag began, and 1 - 100 / 1000 is 0.9.
  Step(30);
  Release();
  Step(30);
  EXPECT_TRUE(Near(Named("Content")->AnchoredPosition(), {0, 100}, 0.1f));
  EXPECT_NEAR(On<ScrollView>("View")->NormalizedPosition().y, 0.9f, 1e-3f);

  Drag(At(0, -100), At(0, 50));
  const float released = Scrolled();
  RunFor(4);
  EXPECT_GT(Scrolled(), released + 200);
  const float rested = Scrolled();
  Step();
  EXPECT_EQ(Scrolled(), rested);
}

TEST_F(ScrollTest, StretchesPastItsEndsAndSpringsBack) {
  Press(At(0, 150));
  MoveTo(At(0, -150), 10);
  EXPECT_LT(Scrolled(), -50);
  EXPECT_GT(Scrolled(), -150);
  Release();
  RunFor(1.5f);
  EXPECT_NEAR(Scrolled(), 0, 0.01f);

  // Positions outside 0 to 1 are accepted: (1 + 0.1) * 1000 = 1100, and the spring then brings the
  // content back to its end at 1000.
  On<ScrollView>("View")->SetNormalizedPosition({0, -0.1f});
  EXPECT_NEAR(Scrolled(), 1100, 0.01f);
  RunFor(1.5f);
  EXPECT_NEAR(Scrolled(), 1000, 0.01f);

  Named("Content")->SetSize({200, 100});
  RunFor(1.5f);
  EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

}  // namespace
}  // namespace tavi
