/*
 * Runs the ads manager and the plugin hub against demo networks, whose fills and latency the tests
 * set and whose loads they count. A test usually lets the ads load with Preload, asks for one,
 * runs the clock until its panel is up, and closes it with Answer. What matters besides the panel
 * is the game's volume and time scale, which open ads take away and have to give back.
 */
#include <gmock/gmock.h>

#include "bridge/ads/ads_manager.h"
#include "bridge/bridge_test.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "frame/audio/audio_manager.h"

namespace tavi {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr AdType kBanner = AdType::AdTypeBannerAds;
constexpr AdType kInterstitial = AdType::AdTypeInterstitialAds;
constexpr AdType kCrosspromo = AdType::AdTypeCrosspromoAds;

class AdsTest : public BridgeTest {
 protected:
  // The base has launched the game but run no step yet, so the demo networks are there before the
  // first load. Tests that restart have to call this again.
  AdsTest() { Device().EnableDemoAds(); }

  // Long enough for the demo networks as they come, but not for one whose latency is set to 5.
  void Preload() { RunFor(3.5f); }
  static AdsManager& Ads() { return *AdsManager::Instance(); }
  static DemoPrimaryNetwork& Primary() { return *Device().Get<DemoPrimaryNetwork>(); }
  static DemoSupply& Videos() { return Device().Get<DemoVideoNetwork>()->supply; }
  static DemoSupply& Promos() { return Device().Get<DemoCrosspromoNetwork>()->supply; }

  Ref<AudioSource> PlayLongSound() {
    // The sound outlasts the test, so when it is not playing, an ad has stopped it.
    DefineSound("long", 60);
    return AudioManager::Instance()->PlaySoundEffect("long");
  }
};

// This uses the plain bridge fixture, which does not enable the demo ads.
TEST_F(BridgeTest, ByDefaultThereAreNoAds) {
  RunFor(5);
  EXPECT_FALSE(Hub().adsPlugin().ShowInterstitialWithLoading());
  EXPECT_FALSE(AdsManager::Instance()->ShowAds(kInterstitial));
  EXPECT_FALSE(AdsManager::Instance()->ShowAds(kCrosspromo));
  RunFor(3);
  EXPECT_EQ(Panel(), "");
  EXPECT_EQ(Host().BannerHeight(), 0);
}

TEST_F(AdsTest, TheBannerWaitsForBothTheSceneAndItsLoad) {
  // The page has index 2, so at 3 the banner stays away even once it is loaded, and at 2 it may
  // show.
  Hub().showBannerSceneIdx = 3;
  Preload();
  EXPECT_EQ(Host().BannerHeight(), 0);
  EXPECT_TRUE(Primary().lastRequest.childDirected);
  EXPECT_EQ(Primary().lastRequest.extras.at("max_ad_content_rating"), "G");
  Hub().showBannerSceneIdx = 2;
  RunFor(1.5f);
  EXPECT_GT(Host().BannerHeight(), 0);

  Ads().RemoveAllAds();
  Step();
  EXPECT_EQ(Host().BannerHeight(), 0);
  EXPECT_TRUE(Ads().ShowAds(kBanner));

  Restart();
  Launch();
  Device().EnableDemoAds();
  // After 3.5 s the banner is still loading; after 5.5 s it is there.
  Primary().banners.latency = 5;
  Preload();
  EXPECT_EQ(Host().BannerHeight(), 0);
  RunFor(2);
  EXPECT_GT(Host().BannerHeight(), 0);
}

TEST_F(AdsTest, AnInterstitialStopsSoundAndTimeBehindTheLoadingLayer) {
  Preload();
  const Ref<AudioSource> sound = PlayLongSound();
  ASSERT_TRUE(Hub().adsPlugin().ShowInterstitialWithLoading());
  // The page is loaded again while the loading layer is up, so the layer and the coming ad have to
  // outlive a change of scene.
  Scenes::Load("Page");
  RunFor(1.9f);
  EXPECT_EQ(Panel(), "");

  RunFor(10);
  EXPECT_EQ(Panel(), "DemoInterstitial");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(AudioListener::Volume(), 0);
  EXPECT_FALSE(sound->IsPlaying());
  // Ten seconds with the ad open cause no second load. The next one is fetched after the ad
  // closes, which is why the count is 2 at the end.
  EXPECT_EQ(Primary().interstitials.loads, 1);

  SoundsPlayed().clear();
  Answer("Cancel");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(AudioListener::Volume(), 1);
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_THAT(SoundsPlayed(), ElementsAre("UI/button_common")) << "the cross is heard, though it closes a silence";
  EXPECT_TRUE(Node::FindByName("AdsLoading"));
  RunFor(2.5f);
  EXPECT_FALSE(Node::FindByName("AdsLoading"));
  EXPECT_EQ(Primary().interstitials.loads, 2);
}

TEST_F(AdsTest, TheCrosspromoPausesSoundButNotTimeAndIsCachedAgain) {
  Preload();
  const Ref<AudioSource> sound = PlayLongSound();
  EXPECT_TRUE(Ads().ShowAds(kCrosspromo));
  // The first request is accepted but not yet open, and already a second one is refused.
  EXPECT_FALSE(Ads().ShowAds(kCrosspromo));
  EXPECT_EQ(Panel(), "") << "it must not open inside the call";
  Step(3);
  EXPECT_EQ(Panel(), "DemoCrosspromo");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(sound->IsPlaying());

  PressBack();
  // The back press closes the ad and is used up by it, so the game does not see it too.
  EXPECT_FALSE(Input::BackPressed());
  RunFor(1);
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_TRUE(Ads().ShowAds(kCrosspromo));
}

TEST_F(AdsTest, OverlappingAdsGiveSoundAndTimeBackAtTheLastClose) {
  Preload();
  AudioListener::SetVolume(0.7f);
  // The second interstitial comes from the video network, because the primary's only one is in
  // use. The panels stack, so they close in the opposite order.
  for (const AdType type : {kCrosspromo, kInterstitial, kInterstitial}) {
    ASSERT_TRUE(Ads().ShowAds(type));
    Step(3);
  }
  for (const std::string card : {"DemoVideo", "DemoInterstitial", "DemoCrosspromo"}) {
    EXPECT_EQ(Panel(), card);
    EXPECT_EQ(AudioListener::Volume(), 0);
    // Time runs again as soon as only the crosspromo is left, but the volume waits for the last
    // close and then returns to 0.7, not to 1.
    EXPECT_EQ(Time::Scale(), card == "DemoCrosspromo" ? 1 : 0);
    Answer("Cancel");
  }
  EXPECT_EQ(AudioListener::Volume(), 0.7f);
}

TEST_F(AdsTest, BannersAndStrayClosesOnlyRaiseTheirEvents) {
  std::vector<AdType> removed;
  Hub().OnAdsRemoveHandler.Add(this, [&](AdType type) { removed.push_back(type); });
  // An unusual time scale shows that closing an ad that never opened does not reset it to 1.
  Time::SetScale(0.5f);
  Hub().OnAdsExpanded(kBanner);
  Hub().OnAdsCollapsed(kInterstitial);
  EXPECT_THAT(removed, ElementsAre(kInterstitial));
  EXPECT_EQ(AudioListener::Volume(), 1);
  EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(AdsTest, InterstitialsFallBackOnTheOtherNetwork) {
  using enum AdsManager::InterstitialAdType;
  // With the primary empty, a direct request turns to the other network only if fallBack is set. A
  // request with the loading layer does so either way, as the third case shows.
  const struct {
    AdsManager::InterstitialAdType first;
    bool primaryFills, videoFills, fallBack, withLoading;
    std::string card;
  } cases[] = {
      {Primary, false, true, true, false, "DemoVideo"},
      {Primary, false, true, false, false, ""},
      {Primary, false, true, false, true, "DemoVideo"},
      {Primary, false, false, true, true, ""},
      {VideoNetwork, true, true, true, false, "DemoVideo"},
      {VideoNetwork, true, false, true, false, "DemoInterstitial"},
      {VideoNetwork, true, false, true, true, "DemoInterstitial"},
  };
  for (const auto& test : cases) {
    // The index of the case, to tell which one failed.
    SCOPED_TRACE(&test - cases);
    Restart();
    Launch();
    Device().EnableDemoAds();
    // The enumerator Primary hides the fixture's method of that name here, hence the
    // qualification. The fills have to be set before Preload, since that is when the networks
    // load.
    AdsTest::Primary().interstitials.fills = test.primaryFills;
    Videos().fills = test.videoFills;
    Ads().defaultInterstitialAdType = test.first;
    Ads().showInterstitialAsPossible = test.fallBack;
    Preload();
    EXPECT_EQ(test.withLoading ? Ads().ShowInterstitialWithLoading() : Ads().ShowAds(kInterstitial),
              !test.card.empty());
    // The loading layer holds its ad back for about two seconds.
    RunFor(2.5f);
    EXPECT_EQ(Panel(), test.card);
  }
}

TEST_F(AdsTest, FailedLoadsAreReportedAndNotRetried) {
  std::vector<AdType> failed;
  Hub().OnAdsFailedHandler.Add(this, [&](AdType type) { failed.push_back(type); });
  Primary().banners.fills = Primary().interstitials.fills = Promos().fills = false;
  Device().adIds[kVideoNetworkIdList] = "app,reward";
  RunFor(30);
  // Half a minute brings each failure once, so nothing was tried again.
  EXPECT_THAT(failed, ElementsAre(kBanner, kInterstitial, kCrosspromo));
  EXPECT_FALSE(Ads().ShowInterstitialWithLoading()) << "the video list is too short for an interstitial";
}

TEST_F(AdsTest, OverlappingLoadingLayersAllGo) {
  Videos().fills = false;
  Preload();
  ASSERT_TRUE(Ads().ShowInterstitialWithLoading());
  RunFor(0.5f);
  // The other studio has a layer with another name, so the second layer can be told from the
  // first.
  Ads().studio = AdsLoadingLayer::AdsLoadingStudio::Lumaro;
  // The first request has not opened its ad yet, so the same single interstitial serves to accept
  // both.
  ASSERT_TRUE(Ads().ShowInterstitialWithLoading());
  EXPECT_TRUE(Node::FindByName("AdsLoadingLM"));
  RunFor(2);
  Answer("Cancel");
  RunFor(3.1f);
  EXPECT_EQ(Panel(), "") << "the only loaded interstitial was used up";
  EXPECT_FALSE(Node::Root().InChildren<AdsLoadingLayer>());
}

TEST_F(AdsTest, DebugModeTellsOfEverythingButTheSignature) {
  Device().debugMode = true;
  std::string log;
  const Log::Sink former = Log::SetSink([&](Log::Level, std::string_view line) { log += line; });
  Preload();
  // The sink writes to a local string, so it must be gone before the string is.
  Log::SetSink(former);
  EXPECT_THAT(log, HasSubstr("PreloadCrosspromAds demo-crosspromo-app"));
  EXPECT_THAT(log, Not(HasSubstr("signature")));
  EXPECT_THAT(Primary().configured.testDevices, ElementsAre("desktop"));
  EXPECT_NE(ToastText(), "");
}

}  // namespace
}  // namespace tavi
