/*
 * Drives the level's sliding bars, step buttons, hand tips and icon rows through `ui`, then reads
 * back node state such as scale, position and activity. Tests of the running level open it first
 * and let simulated time pass with `RunFor`; the others build just the nodes they need. Because
 * the checks fall at chosen moments of a tween, a changed duration or delay can move an assertion
 * to the wrong side of it. Whether input is still blocked is checked repeatedly, since a slide
 * that is cut short has to give its blocker back.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "frame/widgets/ui_touch_scale.h"
#include "levelframe/practice_level.h"
#include "tools/drag/collision_trigger_tool.h"

namespace tavi {
namespace {

using LevelUiTest = PracticeLevelTest;

// Overrides nothing, which shows that the bars ask nothing of a page beyond its base class.
class PlainPage final : public GamePageManager {};

TEST_F(LevelUiTest, AKilledSlideLeavesNoBlockerAndDoesNotStopTheEntrance) {
  Open();
  ASSERT_TRUE(RunUntil([&] { return IsTweening(ui->firstBar); }));
  EXPECT_TRUE(IsBlocked());
  // The entrance is still sliding this bar, so the call cuts that slide short. The tool and the
  // home button must reach their resting places all the same.
  ui->ShowFirstBar();
  RunFor(2);
  EXPECT_FALSE(IsBlocked());
  EXPECT_NEAR(PointOf(Named("SleepTool")).x, 90, 0.01f);
  EXPECT_EQ(ui->btnHome->AnchoredPosition().y, -60);

  // Three calls in one frame interrupt one another; a blocker that waited for its slide to
  // complete would still be up after the single step.
  ui->ShowSecondBar(0);
  ui->HideSecondBar(true);
  ui->HideFirstBar();
  Step();
  EXPECT_FALSE(IsBlocked());
}

TEST_F(LevelUiTest, TheSecondBarShowsOneGroupAndForgetsTheChoiceWhenItGoes) {
  OpenAndWait();
  ui->HideSecondBar(true);
  EXPECT_FALSE(IsBlocked());

  ui->ShowSecondBar(0);
  RunFor(2.3f);
  EXPECT_FALSE(ui->firstBar->IsActive());
  EXPECT_NEAR(Named("DummyIcons")->WorldRect().Max().y, Named("Viewport")->WorldRect().Max().y, 1e-3f);

  ui->ShowSecondBar("ClothesIcons");
  EXPECT_FALSE(Named("DummyIcons")->IsActive());
  RunFor(2.3f);
  // The drag across the icons must not count as a choice: the view hears the later tap alone.
  Drag(Named("icon_cloth_5"), Named("icon_cloth_1"));
  RunFor(1);
  Tap(Named("icon_cloth_8"));
  EXPECT_THAT(view->heard, testing::ElementsAre("icon_cloth_8 8"));

  // With `false` the first bar stays away; with `true` it comes back, as the test without a view
  // shows.
  ui->HideSecondBar(false);
  RunFor(1);
  EXPECT_FALSE(On<Toggle>("icon_cloth_8")->IsOn());
  EXPECT_FALSE(ui->secondBar->IsActive());
  EXPECT_FALSE(Named("CloseBtn")->IsActiveSelf());
  EXPECT_FALSE(ui->firstBar->IsActive());
}

TEST_F(LevelUiTest, TheDragHandStartsEachRoundFromTheBeginning) {
  OpenAndWait();
  ui->ShowDragToolHandTip({-3, -3, 0});
  RunFor(0.3f);
  // Takes the hand over while the first tip is running. At 1.5 seconds it stands faded out at the
  // end point, and by 1.7 it is back at the start, fully visible.
  ui->ShowHandTip({0, 0, 0}, {2, 1, 0}, 1);
  RunFor(1.5f);
  EXPECT_TRUE(Near(ui->handTip->Position(), {2, 1, 0}));
  EXPECT_EQ(ui->handTip->Get<Image>()->color.a, 0);
  RunFor(0.2f);
  EXPECT_TRUE(Near(ui->handTip->Position(), {0, 0, 0}));
  EXPECT_EQ(ui->handTip->Get<Image>()->color.a, 1);
}

TEST_F(LevelUiTest, AStepButtonAnswersOneClickAndItsActionMayShowItAgain) {
  OpenAndWait();
  std::string clicks;
  const Callback<> second{this, [&] { clicks += "2"; }};
  ui->ShowPrevStepBtn({this, [&] {
                         clicks += "1";
                         ui->ShowPrevStepBtn(second);
                       }});
  // The button is already showing, so this action is dropped and the first one stays in place.
  ui->ShowPrevStepBtn({this, [&] { clicks += "ignored"; }});
  RunFor(0.3f);
  // More taps than actions: one runs "1", which arms the button with "2", a later one runs "2",
  // and the rest find nothing to run.
  for (int tap = 0; tap < 4; ++tap) {
    Tap(ui->btnPrev);
    if (tap == 0) EXPECT_EQ(clicks, "");
    RunFor(0.6f);
  }
  EXPECT_EQ(clicks, "12");
  ui->ShowPrevBtn();
  EXPECT_EQ(ui->btnPrev->LocalScale().x, 0) << "it grows from nothing again";
}

TEST_F(LevelUiTest, SlidesKeepANodeToItsOwnSide) {
  for (const float x : {-1.f, 1.f}) {
    const Ref<Node> tray = Node::Create("Tray");
    tray->SetPosition({x, 0, 0});
    BaseGameUIController::SetupTransform(tray);
    // The node is put 7.68 further out on its own side: 1 becomes 8.68 and -1 becomes -8.68.
    // `forceLeft` below ignores the side, so 1 ends at -6.68.
    EXPECT_NEAR(tray->Position().x, x * 8.68f, 1e-3f);
    BaseGameUIController::ShowTransform(tray).Complete();
    EXPECT_NEAR(tray->Position().x, x, 1e-3f);
    BaseGameUIController::HideTransform(tray, {.forceLeft = true}).Complete();
    EXPECT_NEAR(tray->Position().x, x - 7.68f, 1e-3f);
  }
}

TEST_F(LevelUiTest, DynamicIconsKeepTheSlotsThatHaveASprite) {
  Make("{name: Canvas, tag: Canvas, Canvas: {}}");
  const SpritePtr star = Sprite::Find("ui/bars#doneStar");
  // There is no t3: the row closes up to three slots, 3 * 114 + 8 = 350 wide, while the last keeps
  // the name t4.
  const SpriteMap sprites{{"toys/t1", star}, {"toys/t2", star}, {"toys/t4", star}};
  DyIcons::DyIconsConfig config{"ToyIcons", "toys", "t", DyIcons::Direction::Horizontal, "Icon", true};

  const Ref<Node> row = DyIcons::CreateIcons(config, sprites, {});
  EXPECT_EQ(row->Path(), "Canvas/ToyIcons");
  ASSERT_EQ(row->ChildCount(), 3);
  EXPECT_EQ(row->Size(), Vec2(3 * 114 + 8, 120));
  EXPECT_EQ(row->Find("t4/Toggle")->Get<Image>()->GetSprite(), star);

  EXPECT_EQ(DyIcons::CreateIcons(config, {}, {})->node()->ChildCount(), 0);
}

TEST_F(LevelUiTest, ThePlainButtonsTakeTouchesOnceTheyHaveGrown) {
  Open(R"(
  - name: Canvas/Bottom_Anchor
    children: [{name: ShareBtn, use: PictureButton, sprite: ui/buttons#share, scale: 0}]
)");
  ui->ShowShareBtn();
  ui->ShowPrevBtn();
  // `grown` is also the expected state: 0.3 seconds in, touches are still off, and at 0.6 they are
  // on.
  for (const bool grown : {false, true}) {
    RunFor(0.3f);
    for (const Ref<Node> button : {ui->btnShare, ui->btnPrev}) {
      EXPECT_TRUE(button->IsActive());
      EXPECT_EQ(button->Get<UITouchScale>()->IsEnabled(), grown);
    }
  }
}

TEST_F(LevelUiTest, TheHandPointsOnlyForAToolThatHasATarget) {
  OpenAndWait();
  ui->ShowCollisionTriggerToolHandTip(view->towel);
  ui->ShowCollisionTriggerToolHandTip(ui->btnHome);
  EXPECT_FALSE(ui->handTip->IsActive());
  ui->ShowCollisionTriggerToolHandTip(view->soap);
  RunFor(3.3f);
  EXPECT_TRUE(Near(Vec2(ui->handTip->Position()), Vec2(Named("BabyTarget")->Position())));
}

TEST_F(LevelUiTest, ASecondPopupGrowsOutOfItsTool) {
  OpenAndWait();
  const Ref<BasePopUp> popup = BaseGameUIController::ShowSecondPopup("RateUsPopUp", Named("MilkTool"));
  ASSERT_TRUE(RunUntil([&] { return IsTweening(popup->container); }));
  EXPECT_NEAR(popup->container->Position().x, Named("MilkTool")->Position().x, 0.5f);
}

TEST_F(LevelUiTest, AGroupThatIsAbsentIsPassedOver) {
  Open();
  DestroyNow(Named("DummyIcons"));
  RunFor(3);
  EXPECT_FALSE(Named("ClothesIcons")->IsActive()) << "the groups after it are still set up";
  // Index 0 was the destroyed group. An index or name without a group must neither open the bar
  // nor leave input blocked.
  for (const int index : {-1, 0, 2}) ui->ShowSecondBar(index);
  ui->ShowSecondBar("DummyIcons");
  EXPECT_FALSE(ui->secondBar->IsActive() || IsBlocked());
}

TEST_F(LevelUiTest, TheBarsWorkWithoutAView) {
  DefineScene("NoView", R"(
use: LevelShell
children:
  - {name: Canvas/SceneTools, children: [{name: SoapTool, use: SceneTool}]}
  - {name: Canvas/Left_Anchor/SecondIcons, children: [{name: HatIcons, use: IconGroup, children: [{use: BarIcon}]}]}
)");
  ASSERT_TRUE(Scenes::LoadNow("NoView"));
  Named("Page")->Add<PlainPage>();
  ui = GamePageManager::CurrentUI();
  RunFor(1);
  ui->ShowSecondBar(0);
  RunFor(2.3f);
  ui->HideSecondBar(true);
  RunFor(1.5f);
  EXPECT_TRUE(ui->IsFirstBarIn());
  EXPECT_FALSE(IsBlocked());
}

TEST_F(LevelUiTest, ASlotWithoutItsPicturesIsKeptAsItIs) {
  const Ref<Node> group =
      Make("{use: IconGroup, DyIcons: {}, children: [{name: Bare}, {name: Whole, use: BarIcon}]}", Make("Canvas: {}"));
  const SpritePtr star = Sprite::Find("ui/bars#doneStar");
  group->Get<DyIcons>()->config = {.atlasName = "toys", .useGrayCheckMark = true};
  // The second child takes picture 2 and its name, so a slot that is passed over still uses up its
  // number.
  group->Get<DyIcons>()->LoadIcons({{"toys/1", star}, {"toys/2", star}});
  EXPECT_EQ(group->ChildCount(), 2);
  EXPECT_EQ(group->Find("2/Icon")->Get<Image>()->GetSprite(), star) << "named after its picture";
}

}  // namespace
}  // namespace tavi
