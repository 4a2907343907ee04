/*
 * Builds nested nodes with layout groups and fitters and compares their sizes and anchored
 * positions with sums worked out by hand. Show already runs one step, so whatever is checked right
 * after it must have settled within that step.
 */
#include "engine/ui/fitters.h"
#include "ui_test.h"

namespace tavi {
namespace {

using LayoutTest = UiTest;

Vec2 Place(Ref<Node> node) { return node->AnchoredPosition(); }

TEST_F(LayoutTest, NestedGroupsSettleInOneStep) {
  Show(R"(
- name: Column
  pivot: [0.5, 1]
  VerticalLayoutGroup: {spacing: 10, padding: {top: 5, bottom: 15}}
  SizeFitter: {width: true, height: true}
  children:
    - name: Row
      HorizontalLayoutGroup: {spacing: 20, alignment: Bottom}
      SizeFitter: {width: true, height: true}
      children: [{name: A, size: [40, 100]}, {name: Off, size: 500, active: false}, {name: B, size: 60, pivot: 0}]
    - {name: C, size: 50})");
  // Row is 40 + 20 + 60 = 120 wide and 100 high, since the inactive child is skipped. Column adds
  // up to 5 + 100 + 10 + 50 + 15 = 180.
  EXPECT_TRUE(Near(Named("Column")->Size(), {120, 180}));
  EXPECT_TRUE(Near(Place(Named("Row")), {0, -55}));
  EXPECT_TRUE(Near(Place(Named("A")), {-40, 0}));
  // With its pivot in the lower left corner, B sits at -60 + 40 + 20 = 0 and on the bottom edge at
  // -50.
  EXPECT_TRUE(Near(Place(Named("B")), {0, -50}));
  EXPECT_TRUE(Near(Place(Named("C")), {0, -140}));
}

TEST_F(LayoutTest, AGroupLeavesMovedChildrenAloneUntilTheLineChanges) {
  Show("- {name: Row, size: 200, HorizontalLayoutGroup: {}, children: [{name: A, size: 50}, {name: B, size: 50}]}");
  Named("B")->SetAnchoredPosition({300, 300});
  Step();
  EXPECT_TRUE(Near(Place(Named("B")), {300, 300}));

  Named("Row")->SetActive(false);
  Step();
  // The line changes while the group is inactive, so it has to notice this when it comes back. B
  // then stands first, at -100 + 25 = -75.
  DestroyNow(Named("A"));
  Named("Row")->SetActive(true);
  Step();
  EXPECT_TRUE(Near(Place(Named("B")), {-75, 0}));
}

TEST_F(LayoutTest, AnAspectFitterFitsInItsParent) {
  Show("- {name: Frame, size: [400, 300], children: [{name: Photo, AspectFitter: {aspectRatio: 2}}]}");
  EXPECT_TRUE(Near(Named("Photo")->Size(), {400, 200}));
  On<AspectFitter>("Photo")->aspectRatio = 0.5f;
  Step();
  EXPECT_TRUE(Near(Named("Photo")->Size(), {150, 300}));
}

}  // namespace
}  // namespace tavi
