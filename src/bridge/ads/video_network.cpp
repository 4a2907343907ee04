// The AdsManager's dealings with the video network, its second source of interstitials.

#include <fmt/format.h>

#include "bridge/ads/ads_manager.h"
#include "bridge/device/ad_networks.h"
#include "bridge/device/device_side.h"
#include "engine/core/log.h"

namespace tavi {
namespace {

Ref<VideoNetwork> Network() { return DeviceSide::Current()->Video(); }

}  // namespace

void AdsManager::PreloadVideoNetworkAds() {
  DebugLog("AdsManager--->PreloadVideoNetworkAds");
  const std::string list = IdList(kVideoNetworkIdList);
  DebugToast("Video network ids: " + list);
  const std::vector<std::string> ids = SplitIds(list);
  // An empty list splits into one item and ends here, before the network is touched.
  if (ids.size() < 2) return;

  // An id's position is its key: in "app,x,y" the app id is 0 and y, at 2, is the interstitial. x
  // has no named key but is stored and loaded too. With only "app,x" there is no interstitial
  // entry, and IsVideoAvailable stays false.
  for (std::size_t i = 0; i < ids.size(); ++i) {
    _videoNetworkPlacementDic[static_cast<VideoNetworkId>(i)] = ids[i];
    DebugLog("AdsManager--->Video network id: " + ids[i]);
  }
  Network()->Initialize(_videoNetworkPlacementDic.at(VideoNetworkId::AppID));
  // Listening starts after Initialize, so this relies on the network reporting `initialized` later
  // and not inside that call.
  Network()->initialized.Add(this, &AdsManager::OnVideoNetworkInitialized);
  Network()->adPlayable.Add(this, &AdsManager::OnVideoPlayable);
  Network()->adStarted.Add(this, &AdsManager::OnVideoStarted);
  Network()->adFinished.Add(this, &AdsManager::OnVideoFinished);
  DebugLog("AdsManager--->Video network version: " + Network()->Version());
}

void AdsManager::OnVideoNetworkInitialized() {
  DebugLog("AdsManager--->Video network initialised");
  for (const auto& [key, placement] : _videoNetworkPlacementDic) {
    // The first entry identifies the app and is no placement, so it must not be loaded.
    if (key != VideoNetworkId::AppID) Network()->Load(placement);
  }
}

void AdsManager::OnVideoPlayable(const std::string& placement, bool playable) {
  // A load that brought nothing also arrives here, with `playable` false, and is neither reported
  // nor repeated.
  if (!playable) return;
  if (IsInterstitialPlacement(placement)) {
    DebugLog("AdsManager--->Video interstitial is playable: " + placement);
    OnAdsLoaded(AdType::AdTypeInterstitialAds);
  }
  Log::Info(fmt::format("AdsManager--->Video {} available: {}", placement, Network()->IsAvailable(placement)));
  DebugToast("The video network can play " + placement);
}

void AdsManager::OnVideoStarted(const std::string& placement) {
  if (!IsInterstitialPlacement(placement)) return;
  DebugLog("AdsManager--->Video interstitial started: " + placement);
  OnAdsShow(AdType::AdTypeInterstitialAds);
}

void AdsManager::OnVideoFinished(const std::string& placement, bool completed) {
  if (IsInterstitialPlacement(placement)) {
    DebugLog(fmt::format("AdsManager--->Video interstitial finished, completed: {}", completed));
    OnAdsClose(AdType::AdTypeInterstitialAds);
  }
  // Runs for every placement, not only the interstitial, so that whatever was played is loaded
  // again.
  ReloadVideoSoon(placement);
}

bool AdsManager::IsInterstitialPlacement(const std::string& placement) const {
  // find and not operator[], which would add an empty entry; OnVideoNetworkInitialized would then
  // load it as a placement.
  const auto known = _videoNetworkPlacementDic.find(VideoNetworkId::Intertitial);
  return known != _videoNetworkPlacementDic.end() && known->second == placement;
}

bool AdsManager::IsVideoAvailable() const {
  const auto known = _videoNetworkPlacementDic.find(VideoNetworkId::Intertitial);
  // The order matters: the device side is asked only when the network is on and its ids have been
  // read, so this can be called before preloading or without a device side.
  return videoNetworkEnabled && known != _videoNetworkPlacementDic.end() && Network()->IsAvailable(known->second);
}

void AdsManager::PlayVideo() {
  // at() throws when there is no interstitial id. Callers go through IsReady first, which rules
  // that out.
  const std::string& placement = _videoNetworkPlacementDic.at(VideoNetworkId::Intertitial);
  Network()->Play(placement);
  // Asks for the next video a second after this one is started; OnVideoFinished asks again a
  // second after it ends.
  ReloadVideoSoon(placement);
}

void AdsManager::ReloadVideoSoon(const std::string& placement) {
  // The placement is captured by value, because the caller's string may be gone when the second is
  // up.
  DelayCall(1, [placement] { Network()->Load(placement); });
}

}  // namespace tavi
