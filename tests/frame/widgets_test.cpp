/*
 * Drives the widgets with simulated touches, lets time run for their animations, and then checks
 * where nodes came to rest and what they show. WidgetsTest builds a canvas for each test, and
 * MakePages puts a view of three pages with indicator dots on it. Several tests walk through a
 * table of cases. In the page and hand tables the same widget serves all the rows, so a row starts
 * from the state that the one before it left; the effect table builds a new node for each row.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "frame/effects/appear_in_out_screen.h"
#include "frame/effects/ui_effect.h"
#include "frame/widgets/hand.h"
#include "frame/widgets/page_view.h"
#include "frame/widgets/scene_data.h"
#include "frame/widgets/second_scroll_view.h"
#include "frame/widgets/switches.h"
#include "support/game_test.h"

namespace tavi {
namespace {

class WidgetsTest : public GameTest {
 protected:
  // Three pages of 400 fill the 1200 wide content, and the view shows one at a time. The step lets
  // the components start before a test touches them.
  Ref<PageView> MakePages() {
    const Ref<Node> view = Make(R"(
      space: canvas
      size: [400, 200]
      HitArea: {}
      PageView: {content: Pages, horizontal: true, pageIndicator: Dots}
      children:
        - name: Pages
          size: [1200, 200]
          HorizontalLayoutGroup: {}
          children: [{name: A, size: [400, 200]}, {name: B, size: [400, 200]}, {name: C, size: [400, 200]}]
        - {name: Dots, position: [0, -150], PageIndicator: {defaultState: ui/panels#dotOff, selectedState: ui/panels#dotOn}}
    )",
                                canvas);
    Step();
    return view->Get<PageView>();
  }

  Ref<Node> canvas = Make("{name: Canvas, Canvas: {}}");
};

TEST_F(WidgetsTest, PagesTurnOnAFlickOrPastHalfWay) {
  const Ref<PageView> view = MakePages();
  int arrivals = 0;
  view->onScrollOver.Add(this, [&] { ++arrivals; });
  // The rows form one sequence, through pages 0, 0, 1, 2, 2 and 1, and cannot be reordered. Over
  // 40 steps a drag is slow and has to pass half a page: 160 of 400 falls back, 260 turns. Over 4
  // steps it is a flick, and 80 is enough. Pulling beyond the first or the last page stays there.
  const struct {
    float from, by;
    int steps, page;
  } drags[] = {{300, 80, 4, 0},    {500, -160, 40, 0}, {500, -80, 4, 1},
               {560, -260, 40, 2}, {500, -80, 4, 2},   {220, 260, 40, 1}};
  for (const auto& [from, by, steps, page] : drags) {
    Drag(Vec2(from, 576), Vec2(from + by, 576), steps);
    RunFor(1);
    EXPECT_EQ(view->currentPage(), page) << by;
    EXPECT_TRUE(Near(view->content->Child(page)->Position(), Vec3()));
  }
  // The event comes once for a drag, also when the view falls back to the page it was on.
  EXPECT_EQ(arrivals, 6);
}

TEST_F(WidgetsTest, ACancelledDragGlidesBack) {
  const Ref<PageView> view = MakePages();
  Press(Vec2(560, 576));
  MoveTo(Vec2(260, 576), 5);
  // The drag has gone 300 to the left, past half a page, so without the cancel the release would
  // turn to B.
  view->CancelDrag();
  Release();
  RunFor(1);
  EXPECT_TRUE(Near(Named("A")->Position(), Vec3()));
}

TEST_F(WidgetsTest, ANewPageReplacesTheDotsAndKeepsThePage) {
  const Ref<PageView> view = MakePages();
  // The third dot leads to page index 2, which the view must still show after the new page has
  // been added.
  Tap(Named("Dots")->Child(2));
  RunFor(1);
  Make("{name: D, space: canvas, size: [400, 200]}", view->content);
  Step();
  // With four pages totalPage is 3: it is the index of the last page, not their number, which is
  // why the dots are counted separately.
  EXPECT_EQ(view->totalPage(), 3);
  ASSERT_EQ(Named("Dots")->ChildCount(), 4);
  EXPECT_EQ(Named("Dots")->Child(2)->Get<Image>()->GetSprite(), view->pageIndicator->selectedState);
  EXPECT_TRUE(Near(Named("C")->Position(), Vec3()));
}

TEST_F(WidgetsTest, AnArrowNudgesItsScrollView) {
  const Ref<Node> view = Make(R"(
    space: canvas
    size: [200, 200]
    ScrollView: {content: Strip, horizontal: true}
    ScrollEnhance: {}
    children:
      - {name: Strip, size: [1200, 200]}
      - {name: Arrow, use: PictureButton, sprite: ui/buttons#next, position: [0, 0], ScrollButtonController: {scrollRect: .., direction: RightBtn}}
  )",
                              canvas);
  Tap(Named("Arrow"));
  RunFor(0.5f);
  // The strip is placed at the centre, which is 0.5 in normalized terms, and one tap moves it on
  // by 0.2.
  EXPECT_NEAR(view->Get<ScrollView>()->NormalizedPosition().x, 0.7f, 1e-3f);
}

TEST_F(WidgetsTest, TheSecondBarsCloseButtonPopsInAndOut) {
  const auto bar = Make(R"(
    space: canvas
    SecondScrollView: {closeBtn: Close}
    children: [{name: Close, use: PictureButton, sprite: ui/buttons#tick, position: [0, 0], scale: 0, active: false}]
  )",
                        canvas)
                       ->Get<SecondScrollView>();
  // The button starts inactive and at scale 0, so this call has to bring it up before the tap can
  // hit it. After the tap it stays active for at least 0.9 s and is gone by 1.1 s.
  bar->CloseBtnAnimation();
  RunFor(0.5f);
  Tap(bar->closeBtn);
  RunFor(0.9f);
  EXPECT_TRUE(bar->closeBtn->IsActive());
  RunFor(0.2f);
  EXPECT_FALSE(bar->closeBtn->IsActive());
}

TEST_F(WidgetsTest, SwitchesShowWhatTheirIndexSays) {
  const Ref<Node> node = Make(R"(
    SpriteRenderer: {}
    SwitchChild: {}
    DisplaySceneObjects: {}
    DisplaySpriteFrames: {displaySpriteList: [ui/panels#dotOff, ui/panels#dotOn]}
    SliderState: {curState: high, handdle: B}
    GetIsOn: {isOn: true}
    HiddenContent: {hiddenContent: [B]}
    children: [{name: A, active: false}, {name: B}]
  )");
  Step();
  EXPECT_EQ(node->Get<HiddenContent>()->hiddenContent.front()->LocalPosition().y, 60);
  // No index is set in the description, so it is taken from the child that is active at the start,
  // here B.
  EXPECT_EQ(node->Get<DisplaySceneObjects>()->displayIndex, DisplaySceneObjects::GetIndexInParent(Named("B")));
  EXPECT_EQ(node->Get<SpriteRenderer>()->sprite, Sprite::Find("ui/panels#dotOff"));

  node->Get<DisplaySceneObjects>()->displayIndex = 0;
  // The list holds two sprites, so index 2 lies just past its end: the renderer is left without a
  // sprite and the index falls back to -1.
  node->Get<DisplaySpriteFrames>()->displayIndex = 2;
  Step();
  EXPECT_TRUE(Named("A")->IsActive() && !Named("B")->IsActive());
  EXPECT_FALSE(node->Get<SpriteRenderer>()->sprite);
  EXPECT_EQ(node->Get<DisplaySpriteFrames>()->displayIndex, -1);
  // There is no child 5, yet the child that was showing is still switched off, which leaves none
  // active.
  node->Get<SwitchChild>()->ChangeChildActive(5);
  EXPECT_FALSE(Named("A")->IsActive());
}

TEST_F(WidgetsTest, AnEffectSlidesThroughItsThreePoints) {
  // The points are in world space under a parent of scale 2. In the first row the target is (1 +
  // 1) * 2 = 4; the node appears one unit to the left of it, at 3, and leaves on the opposite
  // side, at 5. In the second it goes from the centre to the corner and back. In the third it
  // comes from one unit above the bottom edge and vanishes where it stands.
  const struct {
    std::string settings;
    Vec2 appear, target, gone;
  } cases[] = {
      {"appearDirection: Left, targetOffset: [1, 0], disAppearType: OppositeAppearPoint", {3, 0}, {4, 0}, {5, 0}},
      {"appearDirection: Center, targetType: TOP_LEFT, showMoveBackEffect: true", {0, 0}, {-3.84f, 5.76f}, {0, 0}},
      {"appearDirection: Up, targetType: BOTTOM, disAppearType: None", {0, -4.76f}, {0, -5.76f}, {0, -5.76f}}};
  for (const auto& [settings, appear, target, gone] : cases) {
    const Ref<Node> node = Make("{position: [1, 0], UIEffect: {delay: 0.5, " + settings + "}}", Make("{scale: 2}"));
    int ends = 0;
    node->Get<UIEffect>()->callBack.onDidShow.Add(this, [&] { ++ends; });
    node->Get<UIEffect>()->callBack.onDidDisappear.Add(this, [&] { ++ends; });
    // At 0.4 s the delay of 0.5 s is still running, so the node has to be waiting at its appear
    // point.
    RunFor(0.4f);
    EXPECT_TRUE(Near(Vec2(node->Position()), appear)) << settings;
    RunFor(1);
    EXPECT_TRUE(Near(Vec2(node->Position()), target)) << settings;
    // The call names no node. Those of the earlier rows are inactive by now, so this row's node is
    // the one it has to move.
    Effect::DisAppearUI();
    RunFor(0.6f);
    EXPECT_TRUE(Near(Vec2(node->Position()), gone)) << settings;
    EXPECT_FALSE(node->IsActive());
    // One end comes from the showing and one from the disappearing.
    EXPECT_EQ(ends, 2);
  }
}

TEST_F(WidgetsTest, ASpriteSlidesInAtItsEdgeAndOut) {
  DefineSprite("box", Pixels(150, 10));
  const auto slider = Make("{sprite: box, AppearInOutScreen: {appearType: Right}}")->Get<AppearInOutScreen>();
  int begins = 0;
  slider->eventCallBack.OnShowBegin.Add(this, [&] { ++begins; });
  slider->show();
  // A second call while the first is under way must not begin again, hence one begin event.
  slider->show();
  RunFor(0.6f);
  EXPECT_TRUE(begins == 1 && slider->isShowEnd());
  // At 100 pixels to a unit the box is 1.5 wide, so flush with the right edge its centre is at
  // 3.84 - 0.75 = 3.09. Hidden at 4.84, its left side is at 4.09, out of sight.
  EXPECT_NEAR(slider->node()->Position().x, 3.09f, 1e-3f);
  slider->hide(false);
  RunFor(0.6f);
  EXPECT_NEAR(slider->node()->Position().x, 4.84f, 1e-3f);
  EXPECT_FALSE(slider->isShowing() || slider->node()->IsActive());
}

}  // namespace
TEST_F(WidgetsTest, AHandTurnsAboutItsFingertipToStayOnTheScreen) {
  const Ref<Node> hand = Make("{sprite: ui/hints#hand}", canvas);
  const auto onScreen = [](Vec2 point) { return Camera::Main()->ScreenToWorld(point); };
  // The sampling time below relies on the hand taking this long to fade in; with another fade the
  // checks would look at a different point of the drag.
  constexpr float kFade = 0.2f;
  const struct {
    Vec2 point;
    float turn;
  } cases[] = {{{384, 576}, 0}, {{384, 60}, 90}, {{740, 576}, 270}, {{740, 60}, 180}};
  for (const auto& [point, turn] : cases) {
    Hand::ShowAt(hand, onScreen(point));
    EXPECT_EQ(hand->LocalAngles().z, turn) << point.x << ", " << point.y;
    EXPECT_TRUE(Near(Vec2(Camera::Main()->WorldToScreen(hand->Position())), point)) << "the fingertip stays";
  }
  const float drag = kFade + Hand::kDragTime + 0.05f;  // in, along, and just into fading out at the end
  Hand::ShowDrag(hand, onScreen({384, 60}), onScreen({300, 700}));
  EXPECT_EQ(hand->LocalAngles().z, 90) << "a drag that starts low starts turned";
  RunFor(drag);
  EXPECT_EQ(hand->LocalAngles().z, 0) << "and rights itself away from the edge";
  Hand::ShowDrag(hand, onScreen({384, 700}), onScreen({384, 170}));
  RunFor(drag);
  // The turn is gradual: at a height of 170 the hand is half way between upright and the 90
  // degrees that it has at 60.
  EXPECT_NEAR(hand->LocalAngles().z, 45, 1) << "it turns as it nears the edge";
  Hand::ShowDrag(hand, onScreen({300, 700}), onScreen({740, 60}));
  RunFor(drag);
  // This drag ends at the corner point from the table above, so it must finish with the same 180
  // degrees.
  EXPECT_EQ(hand->LocalAngles().z, 180) << "one that goes into the corner turns there";
}

}  // namespace tavi
