/*
 * Calls the hub's plugins, and now and then an adapter directly, and checks what the desktop makes
 * of them: panels, toasts, album files, started programs and log lines. Fields of Device() such as
 * kind and albumFolder set the conditions beforehand. Answers reach the game in a later step and
 * not inside the call, so the tests step or use Answer before they look.
 */
#include <gmock/gmock.h>

#include "bridge/bridge_test.h"
#include "bridge/device/adapters.h"
#include "bridge/global_manager.h"
#include "bridge/web_address.h"
#include "engine/core/log.h"

namespace tavi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using DeviceTest = BridgeTest;

TEST_F(DeviceTest, EveryPermissionRequestGetsOneAnswerAndAYesIsRemembered) {
  std::vector<bool> answers;
  const auto ask = [&] {
    Hub().OnPermissionAction = {this, [&](bool granted) { answers.push_back(granted); }};
    Hub().RequestPermission();
  };
  // Permission has to work while the game stands still.
  Time::SetScale(0);
  // Two requests are open when the one Cancel comes, and both have to be answered. The refusal is
  // not kept: the third request shows the panel again.
  ask();
  ask();
  Answer("Cancel");
  EXPECT_EQ(Panel(), "");
  ask();
  Answer("Accept");
  EXPECT_THAT(answers, ElementsAre(false, false, true));

  // The yes outlives a restart, so this time the answer comes without a panel.
  Restart();
  Launch();
  answers.clear();
  ask();
  EXPECT_THAT(answers, IsEmpty()) << "no answer comes inside the call";
  Step();
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(DeviceTest, ASaveWithoutBytesStorageOrRoomFailsAndLeavesNoFile) {
  std::vector<bool> results;
  Hub().OnImageSaveSuccessed.Add(this, [&] { results.push_back(true); });
  Hub().OnImageSaveFailed.Add(this, [&] { results.push_back(false); });
  const ShareControllerScript& share = Hub().sharePlugin();

  EXPECT_FALSE(share.SaveImage("Album", ""));
  EXPECT_THAT(Album("Album"), IsEmpty());
  const std::string file = share.SaveImage("Album", "bytes").value_or("");
  EXPECT_THAT(file, testing::MatchesRegex(".*/Album/[0-9]{14}\\.png"));
  // A file stands where the folder should be, so nothing can be written there. After the reset
  // there is no folder at all.
  Device().albumFolder = file;
  EXPECT_FALSE(share.SaveImage("Album", "bytes"));
  Device().albumFolder.reset();
  EXPECT_FALSE(share.SaveImage("Album", "bytes"));

  // Each save raises exactly one event, in the order of the calls: no bytes, success, a folder
  // that is a file, no folder.
  EXPECT_THAT(results, ElementsAre(false, true, false, false));
  EXPECT_THAT(Album("Album"), ElementsAre(file));
}

// File names carry the time to the second, as 14 digits, so saves this close together would
// collide on the time alone. Reading the first file back shows that it was not overwritten.
TEST_F(DeviceTest, PhotosSavedInTheSameSecondAreAllKept) {
  const ShareControllerScript& share = Hub().sharePlugin();
  std::vector<std::string> files;
  for (int photo = 0; photo < 3; ++photo)
    files.push_back(share.SaveImage("Album", "photo" + std::to_string(photo)).value_or(""));
  EXPECT_THAT(Album("Album"), testing::UnorderedElementsAreArray(files));
  EXPECT_EQ(Platform::Current().GetStorage().Read(files[0]), "photo0");
}

TEST_F(DeviceTest, EveryPanelButtonClicksLikeTheGamesOwn) {
  const std::pair<const char*, const char*> buttons[]{
      {"DevicePermission", "Accept"}, {"DevicePermission", "Cancel"}, {"DeviceAlert", "Accept"},
      {"DeviceStore", "Accept"},      {"DeviceNews", "Cancel"},       {"DeviceMoreGames", "Accept"},
      {"DemoInterstitial", "Cancel"}, {"DemoVideo", "Cancel"},        {"DemoCrosspromo", "Cancel"},
  };
  for (const auto& [panel, button] : buttons) {
    DevicePanel::Open(panel);
    Step();
    // Whatever opening the panel played is dropped, so the one sound left is the button's.
    SoundsPlayed().clear();
    Answer(button);
    EXPECT_THAT(SoundsPlayed(), ElementsAre("UI/button_common")) << panel << " " << button;
  }
}

TEST_F(DeviceTest, TheNewsAndStorePagesReportThemselves) {
  for (const char* button : {"Accept", "Cancel"}) {
    Hub().newsBlast().StartNews(false);
    Step();
    EXPECT_TRUE(Hub().newsblastIsShow());
    Answer(button);
    EXPECT_FALSE(Hub().newsblastIsShow());
  }

  Hub().RateUs();
  Step();
  EXPECT_TRUE(Hub().isShowRate());
  // Dismissing the store page closes it without counting as a rating; only Accept on it does that.
  ZelvoInternalAdapter::getInstance().dissmissRateUs();
  Step();
  EXPECT_FALSE(Hub().isShowRate());
  EXPECT_FALSE(Hub().HasRated());
  Hub().rateTool().RateForID("", "");
  Answer("Accept");
  EXPECT_TRUE(Hub().HasRated());
}

TEST_F(DeviceTest, APanelHasAllTheInputAndToastsHaveNone) {
  Hub().internalSDk().showMoreGames();
  Press(Vec2(50, 50));
  // The press lands on the panel's side and never reaches the game's pointer.
  EXPECT_FALSE(Input::Pointer().held);
  Release();
  Answer("Accept");

  Time::SetScale(0);
  // The repeated message is dropped: after 4 s the toast already reads "two", and after 8 s there
  // is none. With time at scale 0, this also shows that toasts do not run on game time.
  for (const char* message : {"one", "one", "two"}) Hub().internalSDk().makeToast(message);
  Press(Vec2(384, 246));
  EXPECT_TRUE(Input::Pointer().held);
  EXPECT_EQ(ToastText(), "one");
  RunFor(4);
  EXPECT_EQ(ToastText(), "two");
  RunFor(4);
  EXPECT_EQ(ToastText(), "");
}

TEST_F(DeviceTest, OnlyWebAddressesReachTheBrowser) {
  // The last one begins with http and is still no web address, so that prefix alone is not enough.
  for (const char* address : {"file:///etc/passwd", "--help", "httpd"}) {
    Hub().rateTool().OpenUrl(address);
    EXPECT_TRUE(Logged("Not a web address"));
  }
  OpenWebAddress("https://example.org/a;b c");
  // The address arrives as one argument, with its semicolon and space intact. The list has a
  // single entry, so the refused addresses started nothing.
  EXPECT_THAT(Host().programsStarted, ElementsAre(ElementsAre("xdg-open", "https://example.org/a;b c")));
}

TEST_F(DeviceTest, TheDeviceSideKnowsEveryCallOfTheScriptsAndNoOther) {
  const InternalSDKManagerScript& internal = Hub().internalSDk();
  EXPECT_FALSE(internal.checkNetworkAvailable() || internal.isTablet() || PluginManager::netAvailable());
  EXPECT_EQ(internal.densityScale(), 1);
  EXPECT_GT(internal.listAssetFiles(""), 0);
  EXPECT_EQ(internal.listAssetFiles("nowhere"), 0);
  EXPECT_EQ(Hub().adsPlugin().GetMetaString("key"), "");
  internal.saveToAlbum("bytes", "Album");
  EXPECT_EQ(Album("Album").size(), 1);
  internal.sendEmail("Hello", "");
  // The empty body is left out of the arguments altogether.
  EXPECT_THAT(Host().programsStarted, ElementsAre(ElementsAre("xdg-email", "--utf8", "--subject", "Hello")));
  internal.endSession();

  std::vector<std::string> log;
  const Log::Sink former = Log::SetSink([&](Log::Level, std::string_view line) { log.emplace_back(line); });
  const AnalyticsSDKScript& analytics = Hub().analyticsPlugin();
  analytics.StartSession(2);
  analytics.StartAllSessions();
  analytics.SendEvent("a", "b");
  analytics.SendEvent("c", "a", "b", 5);
  // This call leaves no line in the log, which the exact list below confirms.
  analytics.SendScreenEvent("never sent");
  analytics.EndSession();
  Log::SetSink(former);
  EXPECT_THAT(log, ElementsAre("analytics: start session 2", "analytics: start all sessions", "analytics: event a, b",
                               "analytics: event c, a, b, 5", "analytics: end session"));

  // A known name with the wrong kind of argument fails just as an unknown name does.
  EXPECT_THROW(AndroidHelper::getInternalAndroidObject()->Call("makeToast", 1), DeviceError);
  EXPECT_THROW(AndroidHelper::getObj()->Call("format"), DeviceError);
  // The message sent by name is only logged; the method is what quits.
  Hub().node()->Send("QuitGame", "");
  EXPECT_TRUE(Logged("QuitGame"));
  EXPECT_FALSE(Host().IsQuitting());
  Hub().QuitGame();
  EXPECT_TRUE(Host().IsQuitting());
}

TEST_F(DeviceTest, OffThePhonesTheScriptsDoNothing) {
  // With ads and debug mode switched on, the empty answers below can only come from the kind of
  // platform.
  Device().EnableDemoAds();
  Device().debugMode = true;
  for (const RuntimePlatform kind : {RuntimePlatform::Desktop, RuntimePlatform::Editor}) {
    Device().kind = kind;
    Hub().RequestPermission();
    Hub().internalSDk().popAlertDialog("unseen");
    Hub().internalSDk().makeToast("unseen");
    Hub().sharePlugin().ShareToEmail("", "", "");
    Hub().QuitGame();
    EXPECT_FALSE(Hub().sharePlugin().SaveImage("Album", "bytes"));
    EXPECT_FALSE(Hub().adsPlugin().getDebugMode());
    EXPECT_EQ(Hub().adsPlugin().GetAdId(2720), "");
    // The result differs between the two kinds, yet neither opens a panel.
    EXPECT_EQ(Hub().adsPlugin().ShowAd(2720), kind != RuntimePlatform::Editor);
    Step(2);
    EXPECT_EQ(Panel() + ToastText(), "");
    EXPECT_FALSE(Host().IsQuitting());
  }
}

TEST_F(DeviceTest, ASecondSetOfServicesLeavesTheFirstInCharge) {
  // Both are taken before the second set loads, so that the survivors can be compared with them.
  const Ref<Node> ads = GlobalManager::Instance()->adsManager;
  const Ref<ModuleManager> modules = ModuleManager::Instance();
  DefineScene("Again", "{use: Services, children: [{name: Modules, ModuleManager: {}}]}");
  Scenes::LoadNow("Again");
  Step();
  EXPECT_EQ(Node::Root().AllInChildren<GlobalManager>().size(), 1);
  EXPECT_EQ(GlobalManager::Instance()->adsManager, ads);
  EXPECT_THAT(Node::Root().AllInChildren<ModuleManager>(), ElementsAre(modules));
  EXPECT_TRUE(Hub().adsPlugin().ShowAd(2720));
}

// The game fixture launches no services, so the device side is installed by hand and the ads
// manager is missing.
TEST_F(GameTest, WithoutAnAdsManagerAdRequestsAreRefused) {
  DesktopDevice::Install();
  EXPECT_FALSE(PluginManager::Instance()->adsPlugin().ShowAd(2720));
  EXPECT_TRUE(Logged("adsManager is null"));
}

}  // namespace
}  // namespace tavi
