/*
 * Checks what a level's view does by itself: counting praise, playing chimes, showing arrows,
 * shaking nodes and swapping stages. The fixture builds one small canvas with a view, two stages
 * and a tool, and steps a frame before the test body starts. Sounds are read through a shared log
 * that `Heard` empties, so one batch of calls does not show up in the next.
 */
#include "levelframe/view/level_view.h"

#include <gmock/gmock.h>

#include "engine/scene/describe.h"
#include "frame/pages/block_layer.h"
#include "support/game_test.h"

namespace tavi {

// Passes both story hooks straight to the base class routines, so the tests see the base
// behaviour.
class PlainView final : public LevelView {
  Routine ShowStory() override { return PlayStartStory(); }
  Routine StartFinishStory() override { return PlayFinishStory(); }
};

TAVI_COMPONENT(PlainView, LevelView) {}

namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;

class LevelViewTest : public GameTest {
 protected:
  LevelViewTest() {
    for (const char* line : {"a", "b", "c"}) DefineSound(line, 0.1f);
    // The tool's colliders are a target without an arrow, an empty entry and then one with an
    // arrow, so showing arrows has to get past the first two.
    view = Make(R"(
Canvas: {}
PlainView:
  mask: Mask
  currentStage: Day
  goodfMusic: {lines: [a, b], everyOther: true, atRandom: true}
  goodffMusic: {lines: [a, b, c], everyOther: true}
  goodTaviMusic: {lines: [a, b, c]}
children:
  - {name: Mask, active: false, Image: {}}
  - {name: Day}
  - {name: Night, scale: 0}
  - {name: Marked, use: LevelTarget, position: [0, 200], children: [{name: Arrow, scale: 0}]}
  - {name: Bare, use: LevelTarget, position: [0, 400]}
  - name: SoapTool
    use: SceneTool
    CollisionTriggerTool:
      colliders: [Bare, ~, Marked]
      onToolStart: {call: PlainView.ShowArrow, with: .}
      onToolEnd: {call: PlainView.HideArrow, with: .}
)")
               ->Get<PlainView>();
    Step();
  }

  // Takes a pointer to member so that the kinds of praise share one loop. The exchange returns the
  // lines and clears the log together.
  std::vector<std::string> Heard(void (LevelView::*praise)(), int calls) {
    while (calls-- > 0) ((*view).*praise)();
    Step();
    return std::exchange(SoundsPlayed(), {});
  }
  static float ScaleOf(std::string_view name) { return Named(name)->LocalScale().x; }

  Ref<LevelView> view;
};

TEST_F(LevelViewTest, TheKindsOfPraiseShareOneCount) {
  EXPECT_THAT(Heard(&LevelView::OnGoodffMusic, 8), ElementsAre("a", "b", "c", "a"));
  EXPECT_THAT(Heard(&LevelView::OnGoodTaviMusic, 3), ElementsAre("a", "b", "c"));
  // Eight and three calls came before, so this is the twelfth, a silent turn. With a count of its
  // own it would be the first, which sounds.
  EXPECT_THAT(Heard(&LevelView::OnGoodfMusic, 1), ElementsAre());

  const std::vector<std::string> lines = Heard(&LevelView::OnGoodfMusic, 40);
  EXPECT_EQ(lines.size(), 20u);
  EXPECT_THAT(lines, Each(AnyOf("a", "b")));
}

TEST_F(LevelViewTest, TheChimesStartAgainAfterTheTenth) {
  EXPECT_EQ(Heard(&LevelView::PlayMagicLoop, 10).back(), "Magic/magic10");
  EXPECT_THAT(Heard(&LevelView::PlayMagicLoop, 1), ElementsAre("Magic/magic1"));
}

TEST_F(LevelViewTest, ArrowsShowWhileAToolIsCarriedAndTargetsWithoutOneAreSkipped) {
  Press(Named("SoapTool"));
  EXPECT_EQ(ScaleOf("Arrow"), 1);
  Release();
  EXPECT_EQ(ScaleOf("Arrow"), 0);
}

TEST_F(LevelViewTest, ASecondShakeDoesNotLeaveANodeOutOfShape) {
  view->Shake(Named("Day"), 0.2f, 1);
  RunFor(0.2f);
  // Starts in the middle of the first shake. If it took the stretched scale as the one to return
  // to, the node would not end at 1.
  view->Shake(Named("Day"), 0.2f, 1);
  RunFor(1);
  EXPECT_EQ(ScaleOf("Day"), 1);

  view->Shake(Named("Day"), 0.2f, 1);
  RunFor(0.2f);
  // Shows that a shake is well under way at 0.2 seconds, so the second call above really did
  // interrupt one.
  EXPECT_GT(ScaleOf("Day"), 1.1f);
}

TEST_F(LevelViewTest, StagesAreSwappedBehindTheMaskWithInputBlocked) {
  view->Start(view->ShowStage(Named("Night")));
  // The new stage reaches full scale while the mask is opaque, so the swap itself is not seen.
  ASSERT_TRUE(RunUntil([] { return ScaleOf("Night") == 1; }));
  EXPECT_EQ(ScaleOf("Day"), 0);
  EXPECT_EQ(view->mask->color.a, 1);
  EXPECT_TRUE(Node::Root().InChildren<BlockLayer>());
  RunFor(0.8f);
  EXPECT_FALSE(Named("Mask")->IsActive());
  EXPECT_FALSE(Node::Root().InChildren<BlockLayer>());
}

}  // namespace
}  // namespace tavi
