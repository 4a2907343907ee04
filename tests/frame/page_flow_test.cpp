/*
 * Checks how pages follow one another and what may be touched meanwhile. The fixture defines small
 * templates for the loading overlay and a popup, and four scenes with the same button in the
 * middle. ButtonWorks asks whether that button is the topmost hit, so one question covers
 * overlays, popups and blockers alike. Scene switches go through the loading overlay or straight
 * through Scenes, and the tests follow the active scene's name. The last tests cover what outlives
 * a scene or a restart, and what does not.
 */
#include "engine/host/platform.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer.h"
#include "frame/pages/block_layer.h"
#include "frame/pages/loading.h"
#include "frame/pages/unlock_manager.h"
#include "frame/popups/base_pop_up.h"
#include "frame/popups/director.h"
#include "frame/popups/scheduler.h"
#include "frame/util/input_util.h"
#include "frame/widgets/ui_touch_scale.h"
#include "support/game_test.h"

namespace tavi {
namespace {

// Half of 768 by 1152. The button has no offset of its own, so this point must stay the centre of
// the test screen.
const Vec2 kMiddle{384, 576};

class PageFlow : public GameTest {
 protected:
  PageFlow() {
    // The sorting order of 200 puts the overlay above the scenes' canvases, which set none, so its
    // block image takes the hits.
    DefineTemplate("Loading", R"(
Canvas: {sortingOrder: 200}
Loading: {canvas: ., block: block, content: content, studioAnim: content}
children: [{name: content}, {name: block, Image: {}}])");
    DefineTemplate("Popup", R"(
BasePopUp: {mask: mask, container: panel}
children: [{name: mask, anchors: stretch, Image: {}}, {name: panel}])");
    for (const char* name : {"First", "Second", "LoadingPage", "MapPage"}) {
      DefineScene(name, R"(
children:
  - {name: Canvas, tag: Canvas, Canvas: {}, children: [{name: button, size: 100, Image: {}, UITouchScale: {}}]})");
    }
    Scenes::LoadNow("First");
    Step();
  }

  bool ButtonWorks() { return Pointer::TopHit(kMiddle) == Named("button"); }
};

TEST_F(PageFlow, OneOverlayCarriesTheFirstRequestAndBlocksUntilItIsRemoved) {
  const Ref<Loading> overlay = Loading::Create("Second", 0.5f);
  // A second request while an overlay exists returns that overlay and its target is dropped: the
  // run ends in Second, not in MapPage.
  EXPECT_EQ(Loading::Create("MapPage"), overlay);
  EXPECT_TRUE(InputUtil::CheckMouseOnUI());
  RunFor(3);
  EXPECT_EQ(Scenes::ActiveName(), "LoadingPage");
  RunFor(1);
  EXPECT_EQ(Scenes::ActiveName(), "Second");
  EXPECT_EQ(*Loading::prevSceneName, "First");
  EXPECT_FALSE(ButtonWorks());
  overlay->Remove();
  RunFor(0.25f);
  EXPECT_TRUE(!overlay && !*InputUtil::isOnUI && ButtonWorks());
}

TEST_F(PageFlow, ASceneThatCannotBeLoadedLeadsToTheMapOrBackOrEndsTheGame) {
  // Level9 is not defined. The fallbacks are tried in order: first the map, then the scene the
  // player came from, and if that fails too the game quits.
  Loading::Create("Level9");
  RunFor(4);
  EXPECT_TRUE(Logged("Level9"));
  EXPECT_EQ(Scenes::ActiveName(), "MapPage");
  Loading::current->Remove();
  RunFor(1);

  // Not the empty scene in between, where nothing could ever be touched.
  DefineScene("MapPage", "broken: true");
  Scenes::LoadNow("First");
  Loading::Create("Level9");
  RunFor(4);
  EXPECT_TRUE(Logged("Level9") && Logged("MapPage"));
  EXPECT_EQ(Scenes::ActiveName(), "First");
  ASSERT_TRUE(Loading::current);
  Loading::current->Remove();
  RunFor(1);
  EXPECT_TRUE(ButtonWorks());
  EXPECT_FALSE(Platform::Current().IsQuitting());

  // First is the scene on show, but going back to it means loading it again, so breaking its
  // definition removes the last fallback.
  DefineScene("First", "broken: true");
  Loading::Create("Level9");
  RunFor(4);
  EXPECT_TRUE(Logged("Level9") && Logged("MapPage") && Logged("First.yaml"));
  EXPECT_TRUE(Logged("no scene can be shown after First: the game ends"));
  EXPECT_TRUE(Platform::Current().IsQuitting());
  EXPECT_FALSE(Loading::current);
}

TEST_F(PageFlow, AnOverlayThatCannotBeMadeLetsTheSwitchGoStraightOn) {
  DefineTemplate("Loading", "broken: true");
  EXPECT_FALSE(Loading::Create("Second"));
  EXPECT_TRUE(Logged("Loading.yaml"));
  // Without an overlay there is no stay in LoadingPage: one step is enough to reach Second.
  Step();
  EXPECT_EQ(Scenes::ActiveName(), "Second");
  EXPECT_TRUE(ButtonWorks());
}

TEST_F(PageFlow, BlockersAreCountedAndOneLeftToASceneSwitchIsForgotten) {
  BlockLayer::Show();
  // The Show above is never paired before the switch. If its count were carried over, the button
  // would still be blocked after both blockers below had ended.
  Scenes::LoadNow("Second");
  {
    BlockLayer::Hold hold;
    // Outlives the Hold, which ends with this scope, and blocks alone until 0.5 s have passed.
    BlockLayer::ShowFor(0.5f);
  }
  RunFor(0.45f);
  EXPECT_FALSE(ButtonWorks());
  RunFor(0.05f);
  EXPECT_TRUE(ButtonWorks());
  BlockLayer::Remove();
}

TEST_F(PageFlow, APopupKeepsItsTimesAndNestedOnesPauseADirectorOnce) {
  struct Sleeper : Director {
    void OnDirectorPause() override { diary += "pause "; }
    void OnDirectorResume() override { diary += "resume "; }
    std::string diary;
  };
  const Ref<Sleeper> sleeper = Node::Create("sleeper")->Add<Sleeper>();
  const Ref<BasePopUp> popup = BasePopUp::Show("Popup", Make("position: [2, 3]")), second = BasePopUp::Show("Popup");
  std::vector<std::int64_t> steps;
  // The start is captured once, when the lambda is made, so the next step counts as 0. The three
  // copies share the one vector, which therefore also shows the order of the events.
  const auto note = [&, first = Time::StepIndex() + 1] { steps.push_back(Time::StepIndex() - first); };
  for (Event<>* event : {&popup->onStartEvent, &popup->onShowEvent, &popup->onCloseEvent}) event->Add(this, note);
  Step(101);
  // The popup was shown from a node at (2, 3), but its panel has to end at the origin.
  EXPECT_TRUE(Near(popup->container->Position(), Vec3()));
  popup->Close();
  RunFor(1.5f);
  EXPECT_EQ(steps, (std::vector<std::int64_t>{48, 99, 187}));
  EXPECT_FALSE(popup);
  // The second popup is still open, so the director stays paused. The resume comes when the last
  // one closes.
  EXPECT_EQ(sleeper->diary, "pause ");
  second->Close();
  RunFor(1.5f);
  EXPECT_EQ(sleeper->diary, "pause resume ");
  EXPECT_FALSE(ButtonWorks()) << "a tap meant for the popup that has just gone";
  RunFor(0.6f);
  EXPECT_TRUE(ButtonWorks());
}

TEST_F(PageFlow, AMashedButtonClicksEachTimeAndComesToRest) {
  int clicks = 0;
  On<UITouchScale>("button")->onTouchClick.Add(this, [&] { ++clicks; });
  for (int i = 0; i < 3; ++i) Tap(kMiddle);
  // The taps leave the button in mid-animation. Overlapping animations must still bring it back to
  // exactly its full scale.
  EXPECT_NE(Named("button")->LocalScale().x, 1);
  RunFor(0.5f);
  EXPECT_EQ(clicks, 3);
  EXPECT_TRUE(Near(Named("button")->LocalScale(), Vec3(1)));
}

TEST_F(PageFlow, TheSchedulerGoesWithItsScene) {
  const Ref<Scheduler> scheduler = Scheduler::Instance();
  EXPECT_EQ(scheduler->node()->name, "[Scheduler]");
  Scenes::LoadNow("Second");
  EXPECT_FALSE(scheduler);
}

TEST_F(PageFlow, ProgressSurvivesARestartAndAResetSparesTheRating) {
  UnlockManager::instance().SetMapLevel(4);
  // A lower level does not take back what is unlocked: 4 remains.
  UnlockManager::instance().SetMapLevel(3);
  UnlockManager::instance().currentLv = 2;
  UnlockManager::instance().SaveCurrentlv();
  UnlockManager::instance().SaveRateused();
  UnlockManager::instance().SaveLvCompleteCount();
  Restart();
  UnlockManager::instance().Init();
  EXPECT_EQ(UnlockManager::instance().GetUnlockMapLevel(), 4);
  EXPECT_EQ(UnlockManager::instance().currentLv, 2);
  UnlockManager::instance().ResetMapLevel();
  Restart();
  const UnlockManager& store = UnlockManager::instance();
  EXPECT_TRUE(store.GetUnlockMapLevel() == 1 && store.GetRateused() && store.GetLvCompleteCount() == 1);
}

}  // namespace
}  // namespace tavi
