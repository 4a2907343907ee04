/*
 * Plays the launch and the home page: the intro, the corner buttons, the dialogs for reset and
 * quitting, and the notes about progress that cannot be kept. Most tests first wait until the play
 * button is ready, then tap nodes by name and look at scenes, sounds, settings and the headless
 * host. Where something must outlast a run, the test restarts the game before it reads the
 * setting. The storage tests damage the settings file or block its folder, then follow the note
 * through its showing and dismissal.
 */
#include <filesystem>

#include "engine/audio/audio_listener.h"
#include "engine/host/platform.h"
#include "engine/host/storage.h"
#include "engine/input/input.h"
#include "engine/motion/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/Bone2D/armature.h"
#include "frame/popups/base_pop_up.h"
#include "frame/popups/dialogs.h"
#include "levelframe/page/progress_note.h"
#include "pages/home/home_page_manager.h"
#include "pages/page_test.h"
#include "platform/headless_platform.h"

namespace tavi {
namespace {

using testing::ElementsAre;

class HomePageTest : public PageTest {
 protected:
  void OpenAndWait() {
    StartIn("HomePage");
    // Being enabled is not enough: a scale above 1.05 shows that the button has grown past its
    // full size, so the intro is over and taps count.
    ASSERT_TRUE(RunUntil([] { return On<Button>("PlayBtn")->IsEnabled() && ScaleOf("PlayBtn") > 1.05f; }));
  }

  void Answer(std::string_view button) {
    // The pause before the tap lets the dialog finish coming in, and the one after lets it close
    // and its answer take effect.
    RunFor(1.5f);
    Tap(Named(button));
    RunFor(1.5f);
  }

  // Null when no note is up, so tests can use the result as a condition.
  static Ref<ProgressNote> Note() {
    const std::vector<Ref<ProgressNote>> notes = Node::Root().AllInChildren<ProgressNote>();
    return notes.empty() ? nullptr : notes.front();
  }

  static bool Shows(std::string_view words) {
    return std::ranges::any_of(Node::Root().AllInChildren<Text>(),
                               [words](Ref<Text> text) { return text->GetText().find(words) != std::string::npos; });
  }
};

TEST_F(HomePageTest, TheLaunchShowsTheStudioForFiveSecondsAndIgnoresTheBackKey) {
  StartIn("Launch");
  RunFor(4.9f);
  EXPECT_EQ(Scenes::ActiveName(), "LoadingPage");
  EXPECT_EQ(TimesPlayed("UI/loading"), 1);
  EXPECT_EQ(On<Bone2D::Armature>("Puffin")->AnimIndex(), 1);

  // The scene must change between 4.9 and 5.4 seconds after the launch. The back key is then
  // pressed at once, on the first moments of the home page, and must bring up no dialog.
  ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "HomePage"; }, 0.5f));
  PressBack();
  EXPECT_FALSE(ConfirmPopUpController::instance);
  EXPECT_TRUE(Reaches("HomePage", 0.5f));
  EXPECT_EQ(TimesPlayed("Music/title"), 1);
}

TEST_F(HomePageTest, TheLaunchClampsAStoredVolumeAndLeavesItStored) {
  // Stored 0 gives silence, 70 is cut to full volume and -3 is raised to 0. The setting itself
  // keeps the odd number, since clamping applies only to the volume in use.
  for (const auto [stored, volume] : {std::pair(0, 0.f), std::pair(70, 1.f), std::pair(-3, 0.f)}) {
    Settings::SetInt("audio", stored);
    Settings::Save();
    Restart();
    StartIn("Launch");
    RunFor(0.2f);
    EXPECT_EQ(AudioListener::Volume(), volume);
    EXPECT_EQ(Settings::GetInt("audio"), stored);
  }
}

TEST_F(HomePageTest, PlayComesLastInTheIntroAndOpensTheStory) {
  StartIn("HomePage");
  RunFor(3);
  EXPECT_FALSE(Named("Logo")->IsActive());
  RunFor(3);
  EXPECT_EQ(On<Skeleton>("Title")->CurrentAnimation(), "2_standby");
  EXPECT_EQ(On<Bone2D::Armature>("Letters")->AnimIndex(), 1);
  EXPECT_THAT(SoundsPlayed(), testing::IsSupersetOf({"Vo/first_page", "Tool/magic", "Vo/logo"}));
  const std::vector<const char*> corners{"PrivacyBtn", "ResetBtn", "RateBtn", "MoreBtn"};
  for (const char* button : corners) EXPECT_FALSE(Input::IsOnScreen(PointOf(Named(button)))) << button;

  // That makes 8.45 seconds since the page opened. The corner buttons are in by now, but the play
  // button is still growing, and a tap must not start loading even though it is past half size.
  RunFor(2.45f);
  for (const char* button : corners) EXPECT_TRUE(Input::IsOnScreen(PointOf(Named(button)))) << button;
  ASSERT_GT(ScaleOf("PlayBtn"), 0.5f);
  Tap(Named("PlayBtn"));
  EXPECT_FALSE(Loading::current) << "it is still growing";

  RunFor(0.5f);
  // Two taps in a row must start one load and play one sound.
  Tap(Named("PlayBtn"));
  Tap(Named("PlayBtn"));
  EXPECT_TRUE(Reaches("StoryPage"));
  EXPECT_EQ(TimesPlayed("Sounds/Home/play"), 1);
}

TEST_F(HomePageTest, WithDemoAdsItHasTheBannerAndPlayShowsTheCrosspromo) {
  StartIn("HomePage", /*demoAds=*/true);
  RunFor(10);
  EXPECT_GT(Host().BannerHeight(), 0);
  Tap(Named("PlayBtn"));
  ASSERT_TRUE(Reaches("StoryPage"));
  // The advert opens over the story page, takes the input and mutes the game until it is
  // cancelled.
  EXPECT_EQ(Input::Modal(), Named("DemoCrosspromo"));
  EXPECT_EQ(AudioListener::Volume(), 0);
  Answer("Cancel");
  EXPECT_EQ(AudioListener::Volume(), 1);
}

TEST_F(HomePageTest, TheLogoTakesOneTapAtATime) {
  OpenAndWait();
  Tap(Named("Logo"));
  // The second tap falls within the first one's animation, so the hit sound stays at one. After
  // the scale is back to 1, a tap counts again.
  RunFor(0.1f);
  EXPECT_GT(ScaleOf("Logo"), 1);
  Tap(Named("Logo"));
  RunFor(0.5f);
  EXPECT_EQ(TimesPlayed("Home/logohit"), 1);
  EXPECT_EQ(ScaleOf("Logo"), 1);
  Tap(Named("Logo"));
  Step();
  EXPECT_EQ(TimesPlayed("Home/logohit"), 2);
}

TEST_F(HomePageTest, ResetAsksFirstAndLastsIntoTheNextRun) {
  // Starts from values other than 1, so that the refusal can be told from the reset.
  StoreProgress(4, 3);
  OpenAndWait();
  Tap(Named("ResetBtn"));
  EXPECT_TRUE(Shows("Reset all progress?"));
  EXPECT_TRUE(Hears("Vo/home/reset"));
  Answer("NoButton");
  EXPECT_EQ(UnlockManager::instance().GetUnlockMapLevel(), 4);

  Tap(Named("ResetBtn"));
  Answer("YesButton");
  // Reading after a restart shows that the reset was saved and not merely held in memory.
  Restart();
  EXPECT_EQ(Settings::GetInt("UnlockMapLevel"), 1);
  EXPECT_EQ(Settings::GetInt("CurrentLv"), 1);
}

TEST_F(HomePageTest, TheBackKeyAsksOnceAndQuitsOnYes) {
  OpenAndWait();
  PressBack();
  // The second press finds the dialog already up and must not stack another on it.
  PressBack();
  EXPECT_EQ(Node::Root().AllInChildren<ConfirmPopUpController>().size(), 1u);
  EXPECT_TRUE(Hears("Vo/home/quit"));
  Answer("NoButton");
  EXPECT_FALSE(Host().IsQuitting());

  PressBack();
  Answer("YesButton");
  EXPECT_TRUE(Host().IsQuitting());
}

TEST_F(HomePageTest, PrivacyOpensItsAddressOrSaysThatNothingIsCollected) {
  OpenAndWait();
  Tap(Named("PrivacyBtn"));
  RunFor(0.5f);
  EXPECT_TRUE(Shows("collects nothing"));
  EXPECT_EQ(TimesPlayed("Vo/home/collects_nothing"), 1);
  EXPECT_TRUE(Host().programsStarted.empty());

  // With an address set, the same button starts a program with it instead of showing the words.
  On<HomePageManager>("HomePage")->androidPrivacyUrl = "https://example.org/privacy";
  Tap(Named("PrivacyBtn"));
  EXPECT_THAT(Host().programsStarted, ElementsAre(testing::Contains("https://example.org/privacy")));
}

TEST_F(HomePageTest, ANoteTellsWhyProgressIsNotKeptOnceForEachTroubleAndInNobodysWay) {
  using enum Settings::Trouble;
  Storage& storage = Platform::Current().GetStorage();
  // The first line is well formed, but the byte 0xFF cannot occur in UTF-8 text, so the file as a
  // whole is reported as damaged.
  ASSERT_TRUE(
      storage.Write(storage.DataFolder() + "/" + std::string(Settings::kFileName), "CurrentLv=2\nbro\xffken\n"));
  OpenAndWait();
  EXPECT_TRUE(Logged("is damaged"));
  ASSERT_TRUE(Note());
  EXPECT_TRUE(Shows(ProgressNote::Words(Damaged)));
  EXPECT_TRUE(Input::IsOnScreen(PointOf(Note()->card)));
  EXPECT_EQ(TimesPlayed("UI/tray_in"), 1);

  Tap(Named("PlayBtn"));  // The child plays on with the note up.
  ASSERT_TRUE(Reaches("StoryPage"));
  RunFor(2);
  EXPECT_FALSE(Note()) << "told once";

  // A plain file now has the folder's path, so nothing can be written beneath it and the next save
  // fails.
  std::filesystem::remove_all(storage.DataFolder());
  ASSERT_TRUE(storage.Write(storage.DataFolder(), "a file in the folder's place"));
  UnlockManager::instance().SaveCurrentlv();
  EXPECT_TRUE(Logged("cannot write"));
  EXPECT_FALSE(Note()) << "until the next page";
  // Trouble met in the middle of a page waits for the next page to be shown, so the test has to
  // change scenes.
  Loading::Create("MapPage");
  ASSERT_TRUE(Reaches("MapPage"));
  RunFor(1.5f);
  ASSERT_TRUE(Note());
  EXPECT_TRUE(Shows(ProgressNote::Words(Unwritable)));
  EXPECT_FALSE(Shows(ProgressNote::Words(Damaged)));

  // A tap on the card itself also puts the note away, and a further page change must not bring it
  // back.
  Tap(Note()->card);
  RunFor(1);
  EXPECT_FALSE(Note());
  EXPECT_EQ(TimesPlayed("UI/tray_out"), 1);
  Loading::Create("HomePage");
  ASSERT_TRUE(Reaches("HomePage"));
  RunFor(2);
  EXPECT_FALSE(Note());
}

TEST_F(HomePageTest, TheNotesCrossPutsItAwayAndTheNextTroubleFollows) {
  Storage& storage = Platform::Current().GetStorage();
  // A damaged file whose copy can be made, in a folder that then takes no more writes.
  ASSERT_TRUE(storage.Write(storage.DataFolder() + "/" + std::string(Settings::kFileName), "broken\n"));
  // This read makes the settings load, so the damage is noticed while the folder can still be
  // written. The order matters: blocking the folder first would mix the two troubles.
  Settings::GetInt("CurrentLv");
  EXPECT_TRUE(Logged("is damaged"));
  std::filesystem::remove_all(storage.DataFolder());
  ASSERT_TRUE(storage.Write(storage.DataFolder(), "a file in the folder's place"));
  Settings::Save();
  EXPECT_TRUE(Logged("cannot write"));

  // Two troubles are now waiting before any page has been shown. They come one at a time in the
  // order they arose, the second only after the first is closed.
  OpenAndWait();
  EXPECT_TRUE(Logged("the data folder"));
  EXPECT_TRUE(Shows(ProgressNote::Words(Settings::Trouble::Damaged)));
  Tap(Note()->node()->Find("Top/Card/Close"));
  RunFor(2);
  EXPECT_TRUE(Shows(ProgressNote::Words(Settings::Trouble::Unwritable)));
  EXPECT_FALSE(Shows(ProgressNote::Words(Settings::Trouble::Damaged)));
}

TEST_F(HomePageTest, TheRateButtonOpensItsPopup) {
  OpenAndWait();
  Tap(Named("RateBtn"));
  RunFor(1);
  EXPECT_TRUE(On<BasePopUp>("RateUsPopUp"));
}

}  // namespace
}  // namespace tavi
