/*
 * Plays the practice level from its opening story through its five steps to the map, then checks
 * the parts of that way separately: step order, hints, tool wiring, entrances, wiping, fades,
 * praise sounds and the page buttons. Tests work through taps and drags where a child would, and
 * call the view directly to skip ahead. The view's list named heard records what the level was
 * told, so its order shows both what happened and what did not. Map progress is set before the
 * level opens, because finishing compares with it.
 */
#include <gmock/gmock.h>

#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/particle_system.h"
#include "engine/scene/scenes.h"
#include "frame/Bone2D/armature.h"
#include "frame/Bone2D/slot.h"
#include "frame/pages/unlock_manager.h"
#include "frame/popups/dialogs.h"
#include "levelframe/indicators/progress_indicator.h"
#include "levelframe/practice_level.h"
#include "levelframe/story/level_story_base.h"
#include "levelframe/ui/wiring.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/foam/foam_clean_tool.h"
#include "tools/foam/foam_tool.h"
#include "tools/paint/paint_tool.h"

namespace tavi {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

// Both stories lie inactive under the game view and are tied to the controller by name, so the
// names here must match startStory and finishStory.
constexpr std::string_view kStories = R"(
  - name: GameView
    Practice.GameViewController: {startStory: StartStory, finishStory: FinishStory}
    children:
      - name: StartStory
        active: false
        StoryPage1.LevelStartStory: {dialogueCsv: level1/stories/start}
        children:
          - {name: Stage, skeleton: level1/stories/start#story, z: -1}
          - {name: storyWand, use: TapArea, at: level1/stories/start#storyWand}
      - name: FinishStory
        active: false
        StoryPage1.LevelStartStory: {dialogueCsv: level1/stories/finish}
        children: [{name: Stage, skeleton: level1/stories/finish#story, z: -1}]
)";

class LevelTest : public PracticeLevelTest {
 protected:
  /// Taps whatever the story offers, until it is over.
  void Watch(Ref<LevelStoryBase> story) {
    // The story reference turns false when the story is destroyed, which ends the loop; 200 rounds
    // of a second each are the limit for one that hangs. While the tap hand shows, the story waits
    // for the wand, and otherwise for the next button.
    for (int second = 0; story && second < 200; ++second) {
      Tap(ui->handClickTip->IsActive() ? Named("storyWand") : Named("SubtitleBar")->Find("Content/NextHolder/Next"));
      RunFor(1);
    }
    ASSERT_FALSE(story);
  }

  /// One letter for each step: Done, Glowing, Locked, or "-" while it is under way.
  std::string Bar() const {
    // Takes the first letter of each active part, so "DGLLL" means one step done, the second on
    // offer and three locked. A step with two active parts would give two letters and fail the
    // comparison. IsActiveSelf leaves hidden parents out of account.
    std::string looks;
    for (const Ref<Node> tool : view->checkTools) {
      std::string look;
      for (const char* part : {"Done", "Glow", "Lock"}) {
        if (tool->Find(part)->IsActiveSelf()) look += part[0];
      }
      looks += look.empty() ? "-" : look;
    }
    return looks;
  }

  void AwaitBar(std::string_view looks) {
    // The extra second after the match lets the bar settle before the next tool is tapped.
    ASSERT_TRUE(RunUntil([&] { return Bar() == looks; }, 8)) << Bar();
    RunFor(1);
  }

  // The hand for drags, which is a different node from the tapping hand in ui->handClickTip.
  static Ref<Node> Hand() { return Named("HandUITip"); }
};

TEST_F(LevelTest, IsPlayedFromItsStoryThroughFiveStepsInOrderToTheMap) {
  // Level 2 is the furthest open on the map, so finishing has something to unlock, and 3 is
  // expected at the end.
  UnlockManager::instance().SetMapLevel(2);
  Open(kStories);
  Watch(view->startStory);
  RunFor(3);
  EXPECT_EQ(Bar(), "GLLLL");

  // Tapping the last tool while it is locked must neither start it nor change the bar.
  Tap(Named("SleepTool"));
  RunFor(3);
  EXPECT_EQ(Bar(), "GLLLL");

  Tap(Named("WaterTool"));
  RunFor(1.2f);
  EXPECT_TRUE(Hand()->IsActive());
  Drag(Named("SoapTool"), Named("BabyTarget"));
  EXPECT_FALSE(Hand()->IsActive());
  RunFor(0.7f);
  // On the baby the soap rests 1 to the right and 0.5 above the target's centre, turned by 45
  // degrees.
  EXPECT_TRUE(Near(Vec2(Named("SoapTool")->Position() - Named("BabyTarget")->Position()), {1, 0.5f}));
  EXPECT_NEAR(Named("SoapTool")->Angles().z, 45, 0.01f);
  AwaitBar("DGLLL");

  Tap(Named("RoomTool"));
  RunFor(1.5f);
  Press(Named("TowelTool"));
  // Rubs from side to side, 60 pixels to the left on even strokes and to the right on odd ones,
  // until the drops have faded. The limit of 20 keeps a towel that does not wipe from looping for
  // ever.
  for (int stroke = 0; stroke < 20 && view->drops->color.a > 0; ++stroke) {
    MoveTo(PointOf(Named("BabyTarget")) + Vec2(stroke % 2 ? 60 : -60, 0), 8);
  }
  Release();
  EXPECT_EQ(view->drops->color, Color::Clear());
  AwaitBar("DDGLL");
  EXPECT_FALSE(view->progress->background->node()->IsActive());

  Tap(Named("MouthTool"));
  RunFor(2.3f);
  Tap(Named("icon_cloth_2"));
  RunFor(0.7f);
  Tap(Named("CloseBtn"));
  AwaitBar("DDDGL");

  Tap(Named("MilkTool"));
  RunFor(0.6f);
  Tap(Named("NextBtn"));
  AwaitBar("DDDDG");

  Tap(Named("SleepTool"));
  AwaitBar("DDDDD");
  EXPECT_THAT(view->heard,
              ElementsAre("soap start", "SoapTool", "TowelTool", "icon_cloth_2 2", "worn", "ticked", "finish"));
  Watch(view->finishStory);

  ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MapPage"; }));
  EXPECT_EQ(UnlockManager::instance().GetUnlockMapLevel(), 3);
  // The newly opened level is handed to the map page through the shared data; a replay leaves that
  // data empty.
  EXPECT_EQ(std::any_cast<int>(BasePageManager::sharedData->at("UnlockedMap")), 3);
  EXPECT_TRUE(BasePageManager::cachedSprite->empty());
}

TEST_F(LevelTest, ANextStepLeftAloneIsShownByTheHand) {
  Open();
  view->stepVoices = {"Vo/level1/step_bath", "Vo/level1/step_room", "Vo/level1/step_dress", "Vo/level1/step_milk",
                      "Vo/level1/step_sleep"};
  RunFor(3);
  Tap(Named("WaterTool"));
  RunFor(1.2f);
  Drag(Named("SoapTool"), Named("BabyTarget"));
  // Counts the second step's line, which is due once the soap has finished the first step and the
  // room step is on offer.
  const auto asked = [this] { return std::ranges::count(SoundsPlayed(), "Vo/level1/step_room"); };
  ASSERT_TRUE(RunUntil([&] { return asked() == 1; }, 8));
  const Ref<Node> hand = ui->handClickTip;
  EXPECT_FALSE(hand->IsActive());

  // While the bar is away, nobody is waiting for it.
  ui->HideFirstBar();
  RunFor(15);
  EXPECT_FALSE(hand->IsActive());

  ui->ShowFirstBar();
  ASSERT_TRUE(RunUntil([&] { return hand->IsActive(); }, 4));
  EXPECT_TRUE(Near(Vec2(hand->Position() - Named("RoomTool")->Position()), {0, 0}, 1.5f));
  RunFor(12);
  EXPECT_TRUE(hand->IsActive());

  // Once the tool is pressed the hand is the step's own.
  Tap(Named("RoomTool"));
  // Hides the hand by hand, so that seeing it again would mean the idle reminder was still running
  // after the tool was pressed.
  ui->HideHandClickTip();
  RunFor(5);
  EXPECT_FALSE(hand->IsActive());
}

TEST_F(LevelTest, FinishesOnceAndAReplayOpensNoNode) {
  // The map is already open as far as 5, so finishing this level again unlocks nothing and shows
  // no star.
  UnlockManager::instance().SetMapLevel(5);
  OpenAndWait();
  for (const Ref<UIToolCompleteCheck> step : view->checkTools) view->SetToolDone(step);
  // One more report after the finish, for a step already done; the view must not finish a second
  // time.
  view->SetToolDone(Named("WaterTool"));
  RunFor(3);
  EXPECT_THAT(view->heard, ElementsAre("finish"));
  EXPECT_TRUE(IsBlocked());
  EXPECT_FALSE(Node::FindByName("StarAnimImage"));
  EXPECT_EQ(UnlockManager::instance().GetUnlockMapLevel(), 5);
  EXPECT_EQ(UnlockManager::instance().GetLvCompleteCount(), 1);
  EXPECT_TRUE(BasePageManager::sharedData->empty());
}

TEST_F(LevelTest, ASecondToolOfOneNameStopsTheWiring) {
  // CombTool is listed after the duplicate RoomTool, so the size of the dictionary also shows
  // whether the wiring stopped there.
  Open(R"(
  - name: Canvas/Indicators
    children: [{name: RoomTool, use: SceneTool}, {name: CombTool, use: SceneTool}]
)");
  EXPECT_TRUE(Logged("already contains key: RoomTool"));
  EXPECT_THAT(view->allToolsDic, SizeIs(7));
}

TEST_F(LevelTest, AToolThatIsLetGoSaysSo) {
  OpenAndWait();
  view->soap->node()->SetActive(true);
  Step();
  Drag(PointOf(view->soap), {700, 150});
  EXPECT_THAT(view->heard, ElementsAre("soap start", "SoapTool", "soap end"));
}

TEST_F(LevelTest, FoamAndScribbleToolsReportTheirEndButGroupToolsDoNot) {
  Open();
  const auto wired = [this](const std::string& type) {
    // The tool is made inactive and its events are raised by hand, so only the connection made by
    // ConnectTool is under test and not the painting itself.
    const Ref<Node> tool = Make("{name: SoapTool, active: false, " + type + ": {}}");
    Wiring::ConnectTool(tool, view, {});
    return tool;
  };
  for (const char* type : {"FoamTool", "FoamGroupTool"}) wired(type)->Get<FoamMaker>()->onAddComplete.Raise();
  wired("FoamCleanTool")->Get<FoamCleanTool>()->onCleanComplete.Raise();
  for (const char* type : {"ScribbleTool", "ScribbleCleanTool"}) {
    wired(type)->Get<CheckedPaintTool>()->OnCheckComplete.Raise();
  }
  EXPECT_THAT(view->heard, ElementsAre("FoamTool", "FoamCleanTool", "ScribbleTool", "ScribbleCleanTool"));
}

TEST_F(LevelTest, AnEntranceBlocksInputUntilItEndsOrIsKilled) {
  OpenAndWait();
  const Ref<Node> soap = view->soap;
  const Vec3 home = soap->Position();
  view->ObsDomoveInAndWait(soap, {.delay = 0.5f});
  // The soap is moved 8 units to the right at once, before the delay has run out, and travels home
  // from there. Input is still blocked at 1 s and free at 1.2 s, so after the 0.5 s delay the move
  // takes between 0.5 s and 0.7 s.
  EXPECT_NEAR(soap->Position().x, home.x + 8, 1e-3f);
  RunFor(1);
  EXPECT_TRUE(IsBlocked());
  RunFor(0.2f);
  EXPECT_FALSE(IsBlocked());
  EXPECT_TRUE(Near(soap->Position(), home));
  EXPECT_FALSE(Hand()->IsActive());

  // Killing the entrance must lift the block as well, or input would stay shut. The hand that
  // would point to aim must not appear either.
  view->ObsDomoveInAndWait(soap, {.aim = Vec3()}).Kill();
  Step();
  EXPECT_FALSE(IsBlocked());
  EXPECT_FALSE(Hand()->IsActive());
}

TEST_F(LevelTest, WipingInSoundsOnceAtATimeAndEndsOpaque) {
  OpenAndWait();
  SoundsPlayed().clear();
  Color picture{1, 0, 0, 0.5f};
  const Wipe wipe{.speed = 15, .moveAway = false};
  // The first hover raises alpha from 0.5 to 0.75, and its wait never completes, so a routine
  // awaiting it does not go on. The second reaches 1, sets the whole colour to white and is ready
  // at once.
  EXPECT_EQ(view->OnWipeHover(view->towel, picture, wipe).Poll(), Wait::Status::Never);
  EXPECT_EQ(picture, Color(1, 0, 0, 0.75f));
  EXPECT_EQ(view->OnWipeHover(view->towel, picture, wipe).Poll(), Wait::Status::Ready);
  EXPECT_EQ(picture, Color::White());
  Step();
  // Two hovers in the same frame give one sound; canPlay holds back the next until it turns true
  // again.
  EXPECT_THAT(SoundsPlayed(), ElementsAre("Tool/wipe"));
  EXPECT_TRUE(RunUntil([&] { return view->canPlay; }));
}

TEST_F(LevelTest, ASlotFadesAndAnAbsentOneHoldsNobodyUp) {
  OpenAndWait();
  const Ref<Bone2D::Slot> slot = Named("Baby")->InChildren<Bone2D::Slot>();
  int faded = 0;
  // The slot and the counter are passed as parameters because a coroutine keeps its parameters in
  // its own frame, whereas captures would live in the lambda object.
  const auto fade = [](Ref<Bone2D::Slot> what, int* count) -> Routine {
    co_await BaseGameViewController::DoFadeSlotColor(what, Color::Clear(), 0.5f);
    ++*count;
  };
  view->Start(fade(slot, &faded));
  view->Start(fade({}, &faded));
  Step();
  // The routine without a slot has finished after one frame, while the real fade still needs its
  // 0.5 s.
  EXPECT_EQ(faded, 1);
  RunFor(0.5f);
  EXPECT_EQ(faded, 2);
  EXPECT_EQ(slot->color, Color::Clear());
}

TEST_F(LevelTest, PraiseComesEveryThirdTimeAndNeverRepeats) {
  OpenAndWait();
  SoundsPlayed().clear();
  for (int call = 0; call < 30; ++call) page->PlayRandomSound();
  // Thirty calls at one sound in three make ten, and no two neighbours in the list are the same.
  EXPECT_THAT(SoundsPlayed(), SizeIs(10));
  EXPECT_EQ(std::ranges::adjacent_find(SoundsPlayed()), SoundsPlayed().end());

  page->SetSounds({"Vo/f_nice"});
  // This plays at once without waiting for a third call. After the reset the very next ordinary
  // call plays too, which makes the two sounds expected.
  page->PlayRandomSoundImmediately();
  page->ResetSoundRandCount();
  page->PlayRandomSound();
  EXPECT_THAT(SoundsPlayed(), Contains("Vo/f_nice").Times(2));
}

TEST_F(LevelTest, ACopyOfTheSmallSparkleCleansUpAfterItself) {
  OpenAndWait();
  const auto count = [] { return Node::Root().AllInChildren<ParticleSystem>().size(); };
  const std::size_t before = count();
  // With true a copy plays at the given place and the page's own particle stays still; the count
  // shows the copy coming and, within 2 s, going.
  ToolPage::Current()->PlayQuanpingsmallParticleAt({1, 2, 0}, true);
  EXPECT_EQ(count(), before + 1);
  EXPECT_FALSE(page->quanpingsmallParticle->IsPlaying());
  RunFor(2);
  EXPECT_EQ(count(), before);
}

TEST_F(LevelTest, TheHomeButtonLeavesAtOnce) {
  OpenAndWait();
  Tap(Named("HomeBtn"));
  EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "HomePage"; }));
}

TEST_F(LevelTest, TheCameraButtonOpensThePhoto) {
  OpenAndWait();
  Tap(Named("CameraBtn"));
  EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Node::FindByName("PhotoPopUp")); }, 3));
}

TEST_F(LevelTest, TheMapButtonAsksFirst) {
  OpenAndWait();
  Tap(Named("MapBtn"));
  // Refusing leaves the level running. The button must then open the question again, and agreeing
  // this time leads to the map.
  ConfirmPopUpController::instance->OnClickNO();
  RunFor(5);
  EXPECT_EQ(Scenes::ActiveName(), "Practice");

  Tap(Named("MapBtn"));
  ConfirmPopUpController::instance->OnClickYES();
  EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MapPage"; }));
}

}  // namespace
}  // namespace tavi
