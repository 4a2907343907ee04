/*
 * Decides which network shows an ad and passes the networks' events on to the PluginManager.
 * PreloadAllAds starts the networks one after another; their answers fill the state that IsReady
 * and the show methods consult later. Events are not passed on where they occur but wait in
 * `queued_` until Tick runs them.
 */
#include "bridge/ads/ads_manager.h"

#include <utility>

#include "bridge/device/ad_networks.h"
#include "bridge/device/device_side.h"
#include "bridge/plugin_manager.h"
#include "engine/core/log.h"
#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(AdsManager, Component) {
  TAVI_FIELDS(studio, defaultInterstitialAdType, forKids, crosspromoEnabled, videoNetworkEnabled,
              showInterstitialAsPossible);
}

// With the video network off, IsVideoAvailable is false throughout, so a default of VideoNetwork
// would only cost a failed first try.
void AdsManager::Installed() {
  if (!videoNetworkEnabled) defaultInterstitialAdType = InterstitialAdType::Primary;
}

Routine AdsManager::PreloadAllAds() {
  // The flag is set before the device side is looked up, so a call without a device side also uses
  // up the single run. Past this line the network code may rely on DeviceSide::Current().
  if (std::exchange(_isPreloaded, true) || !DeviceSide::Current()) co_return;

  co_await Seconds(0.2f);
  InitPrimaryNetworkAndPreload();

  co_await Seconds(0.5f);
  if (crosspromoEnabled) {
    PreloadCrosspromAds();
    // Spreads out the start-up work: the primary network starts at 0.2 s, cross-promotion at 0.7 s
    // and video at 2.7 s, or at 0.7 s when cross-promotion is off.
    co_await Seconds(2);
  } else {
    DebugToast("The cross-promotion network was not requested");
  }

  if (videoNetworkEnabled) {
    PreloadVideoNetworkAds();
  } else {
    DebugToast("The video network is switched off");
  }
}

bool AdsManager::ShowAds(AdType type) {
  DebugLog("AdsManager---> ShowAds: " + NameOf(type));
  switch (type) {
    case AdType::AdTypeBannerAds:
      SetBannerVisible(true);
      return true;
    case AdType::AdTypeInterstitialAds:
      return TryInterstitial(defaultInterstitialAdType) ||
             (showInterstitialAsPossible && TryInterstitial(FallbackNetwork()));
    case AdType::AdTypeCrosspromoAds:
      return ShowCrosspromo();
    default:
      return false;
  }
}

bool AdsManager::ShowInterstitialWithLoading() {
  // Falls back whatever `showInterstitialAsPossible` says; that switch counts only in ShowAds.
  const InterstitialAdType network = IsReady(defaultInterstitialAdType) ? defaultInterstitialAdType : FallbackNetwork();
  if (!IsReady(network)) return false;
  const auto show =
      network == InterstitialAdType::Primary ? &AdsManager::ShowPrimaryInterstitial : &AdsManager::PlayVideo;
  // Readiness was checked now, but the ad opens 2 s later. ShowPrimaryInterstitial therefore looks
  // again whether an ad is left.
  AdsLoadingLayer::ShowAdsBlock({this, show}, 2, studio);
  return true;
}

void AdsManager::SetBannerVisible(bool visiable) {
  _isNeedBannerShow |= visiable;
  if (!_bannerView) return;
  if (visiable) {
    _bannerView->Show();
  } else {
    _bannerView->Hide();
  }
}

void AdsManager::RemoveAllAds() {
  for (const Ref<PrimaryAd> ad : std::exchange(_interstitials, {})) Destroy(ad);
  // Emptying the member as well lets a later SetBannerVisible see that there is no banner.
  Destroy(std::exchange(_bannerView, {}));
}

bool AdsManager::IsReady(InterstitialAdType network) const {
  return network == InterstitialAdType::Primary ? !_interstitials.empty() : IsVideoAvailable();
}

bool AdsManager::TryInterstitial(InterstitialAdType network) {
  if (!IsReady(network)) return false;
  if (network == InterstitialAdType::Primary) {
    ShowPrimaryInterstitial();
  } else {
    PlayVideo();
  }
  return true;
}

AdsManager::InterstitialAdType AdsManager::FallbackNetwork() const {
  using enum InterstitialAdType;
  return defaultInterstitialAdType == Primary ? VideoNetwork : Primary;
}

void AdsManager::Tick() {
  // The list is taken out before it runs, because an action may queue another one. That one lands
  // in the fresh list and runs in the next tick, and the loop's iterators stay valid.
  for (const auto& action : std::exchange(queued_, {})) action();
}

void AdsManager::OnAdsLoaded(AdType type) { Forward(&PluginManager::OnAdsLoaded, type); }

void AdsManager::OnAdsLoadFailed(AdType type) { Forward(&PluginManager::OnAdsFailed, type); }

void AdsManager::OnAdsShow(AdType type) { Forward(&PluginManager::OnAdsExpanded, type); }

void AdsManager::OnAdsClose(AdType type) { Forward(&PluginManager::OnAdsCollapsed, type); }

void AdsManager::Forward(void (PluginManager::*handler)(AdType), AdType type) {
  // The hub is looked up when the action runs, not when the event is queued.
  queued_.emplace_back([handler, type] { (*PluginManager::Instance().*handler)(type); });
}

std::string AdsManager::IdList(int request) { return PluginManager::Instance()->adsPlugin().GetAdId(request); }

// Empty items are kept, because positions carry meaning: "a,,b" gives "a", "" and "b", and "a,"
// gives "a" and "". Spaces are not trimmed. An empty list gives one empty item, so front() is
// valid on every result.
std::vector<std::string> AdsManager::SplitIds(const std::string& list) {
  std::vector<std::string> ids(1);
  for (const char letter : list) {
    if (letter == ',') {
      ids.emplace_back();
    } else {
      ids.back() += letter;
    }
  }
  return ids;
}

bool AdsManager::InDebugMode() { return PluginManager::Instance()->adsPlugin().getDebugMode(); }

void AdsManager::DebugLog(const std::string& line) {
  if (InDebugMode()) Log::Info(line);
}

void AdsManager::DebugToast(const std::string& text) {
  if (InDebugMode()) PluginManager::Instance()->internalSDk().makeToast(text);
}

}  // namespace tavi
