// The AdsManager's dealings with the primary network: the banner, and interstitials.

#include "bridge/ads/ads_manager.h"
#include "bridge/device/ad_networks.h"
#include "bridge/device/device_side.h"
#include "bridge/plugin_manager.h"

namespace tavi {
namespace {

constexpr AdType kBanner = AdType::AdTypeBannerAds;
constexpr AdType kInterstitial = AdType::AdTypeInterstitialAds;

Ref<PrimaryNetwork> Network() { return DeviceSide::Current()->Primary(); }

}  // namespace

// Nothing is loaded yet: the ads are requested once the network reports that it is initialised.
void AdsManager::InitPrimaryNetworkAndPreload() {
  Network()->SetPauseInBackground(true);

  RequestConfiguration configuration;
  // The test device is looked up only in debug mode; otherwise the configuration goes out with no
  // test devices.
  const std::string testDevice = InDebugMode() ? PluginManager::Instance()->adsPlugin().getTestDeviceId() : "";
  if (!testDevice.empty()) {
    DebugLog("AdsManager--->testDeviceId: " + testDevice);
    configuration.testDevices = {testDevice};
    DebugToast("The primary network shows test ads");
  }
  Network()->Initialize(configuration, {this, &AdsManager::HandlePrimaryNetworkInitComplete});
}

void AdsManager::HandlePrimaryNetworkInitComplete() {
  // Completion is reported from within the network's code, so the first loads wait in the queue
  // for the next Tick.
  queued_.emplace_back([this] {
    PreLoadBannerAds();
    PreloadInterstitialAds();
  });
}

// The banner and every interstitial get their request here, so `forKids` applies to both. It is
// read for each request, so a change affects only later loads.
AdRequest AdsManager::NewRequest() const {
  if (!forKids) return {};
  return {.childDirected = true, .extras = {{"tag_for_under_age_of_consent", "true"}, {"max_ad_content_rating", "G"}}};
}

void AdsManager::PreLoadBannerAds() {
  const std::string id = IdList(static_cast<int>(kBanner));
  // Without an id no banner is made, `_bannerView` stays empty, and SetBannerVisible only notes
  // the wish.
  if (id.empty()) return;
  DebugToast("BannerID:" + id);
  DebugLog("AdsManager--->PreLoadBannerAds: " + id);

  _bannerView = Network()->CreateBanner(id);
  _bannerView->Load(NewRequest());
  _bannerView->loaded.Add(this, &AdsManager::OnBannerLoaded);
  _bannerView->failedToLoad.Add(this, [this](const std::string& message) {
    DebugLog("AdsManager--->BannerView Failed to load: " + message);
    OnAdsLoadFailed(kBanner);
    DebugToast("Banner广告加载失败：" + message);
  });
  _bannerView->closed.Add(this, [this] {
    DebugLog("AdsManager--->BannerView closed");
    OnAdsClose(kBanner);
  });
  _bannerView->opening.Add(this, [] { DebugLog("AdsManager--->BannerView opening"); });
  _bannerView->leavingApplication.Add(this, [] { DebugLog("AdsManager--->BannerView LeavingApplication"); });
}

void AdsManager::OnBannerLoaded() {
  DebugLog("AdsManager--->BannerView loaded! ");
  // A banner that was asked for while it was loading appears now; one that nobody has asked for is
  // hidden.
  SetBannerVisible(_isNeedBannerShow);
  DebugLog(_isNeedBannerShow ? "---OnAdLoaded ShowBanner" : "---OnAdLoaded HideBanner");
  OnAdsLoaded(kBanner);
  DebugToast("Banner广告加载成功！");
}

void AdsManager::PreloadInterstitialAds() {
  const std::string list = IdList(static_cast<int>(kInterstitial));
  DebugLog("AdsManager--->Primary interstitial ids: " + list);
  // The list may name several ids, but only the first is used: "x,y" loads x. front() is valid
  // even for an empty list, since SplitIds gives at least one item.
  const std::string id = SplitIds(list).front();
  if (id.empty()) return DebugToast("The interstitial id is empty");
  DebugToast("Interstitial id: " + id);
  DebugLog("AdsManager--->PreloadInterstitialAds: " + id);

  const Ref<PrimaryAd> ad = Network()->CreateInterstitial(id);
  ad->Load(NewRequest());
  ListenToInterstitial(ad);
}

// No member refers to the ad while it loads, so the listeners carry it themselves and destroy it
// when it fails or closes.
void AdsManager::ListenToInterstitial(Ref<PrimaryAd> ad) {
  ad->loaded.Add(this, [this, ad] {
    DebugLog("AdsManager--->Interstitial loaded");
    OnAdsLoaded(kInterstitial);
    // Ads join the list only once loaded, which is why IsReady can take a list that is not empty
    // as ready.
    _interstitials.push_back(ad);
    DebugToast("The interstitial has loaded");
  });
  ad->failedToLoad.Add(this, [this, ad](const std::string& message) {
    DebugLog("AdsManager--->Interstitial failed to load: " + message);
    OnAdsLoadFailed(kInterstitial);
    DebugToast("The interstitial failed to load: " + message);
    Destroy(ad);
  });
  ad->opening.Add(this, [this] {
    DebugLog("AdsManager--->Interstitial opening");
    OnAdsShow(kInterstitial);
  });
  ad->closed.Add(this, [this, ad] {
    DebugLog("AdsManager--->Interstitial closed");
    OnAdsClose(kInterstitial);
    // ShowPrimaryInterstitial has already taken the ad off the list, so no destroyed ad is left
    // there.
    Destroy(ad);
  });
  ad->leavingApplication.Add(this, [] { DebugLog("AdsManager--->Interstitial LeavingApplication"); });
}

void AdsManager::ShowPrimaryInterstitial() {
  // Up to 2 s pass behind the loading layer before this runs, and RemoveAllAds or another showing
  // may have emptied the list meanwhile.
  if (_interstitials.empty()) return;
  _interstitials.front()->Show();
  _interstitials.erase(_interstitials.begin());
  // Each showing orders one replacement, a second after the call and without waiting for the ad to
  // close. Until it has loaded, IsReady is false unless another ad is in the list.
  DelayCall(1, [this] { PreloadInterstitialAds(); });
}

}  // namespace tavi
