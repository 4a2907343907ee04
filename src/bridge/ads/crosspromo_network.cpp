// The AdsManager's dealings with the cross-promotion network.

#include <fmt/format.h>

#include <utility>

#include "bridge/ads/ads_manager.h"
#include "bridge/device/ad_networks.h"
#include "bridge/device/device_side.h"

namespace tavi {
namespace {

constexpr AdType kCrosspromo = AdType::AdTypeCrosspromoAds;

// Needs a device side. PreloadAllAds checks for one before it gets here, and ShowCrosspromo calls
// this only once an ad has been cached.
Ref<CrosspromoNetwork> Network() { return DeviceSide::Current()->Crosspromo(); }

}  // namespace

void AdsManager::PreloadCrosspromAds() {
  const std::vector<std::string> ids = SplitIds(IdList(static_cast<int>(kCrosspromo)));
  // The list must hold the app id and then the signature. An empty list splits into one item and
  // stops here too.
  if (ids.size() < 2) return DebugLog("AdsManager--->Error crossprom ads id!");

  const std::string& appId = ids[0];
  const std::string& signature = ids[1];  // A secret: keep it out of the log.
  DebugLog("AdsManager--->PreloadCrosspromAds " + appId);
  Network()->Create(appId, signature);
  Network()->CacheInterstitial(CrosspromoNetwork::kDefaultLocation);
  Network()->SetAutoCache(true);
  // The listeners go on after Create and CacheInterstitial, which relies on the network answering
  // later and not inside those calls.
  SetupDelegates();
}

void AdsManager::SetupDelegates() {
  // Captures nothing, and each listener holds its own copy, so it can be used long after this
  // method has returned.
  const auto log = [](const std::string& line) { DebugLog("AdsManager--->CrosspromAds " + line); };
  CrosspromoNetwork& network = *Network();

  network.didInitialize.Add(this, [log](bool done) { log(fmt::format("DidInitialize !!! {}", done)); });
  network.didFailToLoad.Add(this, [this, log](const std::string&, const std::string& error) {
    log("failed loaded!!! " + error);
    OnAdsLoadFailed(kCrosspromo);
    DebugToast("The cross-promotion network failed to load: " + error);
  });
  network.didCache.Add(this, [this, log](const std::string& location) {
    log("is ready to play! location: " + location);
    _isCrosspromAdsReady = true;
    DebugToast("The cross-promotion network is ready at " + location);
  });
  // `answer` goes back to the network as its permission to show: the demo network starts from
  // false and opens its card only if this turns it to true.
  network.shouldDisplay.Add(this, [this, log](const std::string& location, bool& answer) {
    log("ShouldDisplay @" + location);
    OnAdsShow(kCrosspromo);
    answer = true;
  });
  // Of the two closing events only this one is reported. The demo network raises both for one
  // card, so reporting didClose as well would tell the hub twice.
  network.didDismiss.Add(this, [this, log](const std::string& location) {
    log("didDismiss: " + location);
    OnAdsClose(kCrosspromo);
  });
  network.didClose.Add(this, [log](const std::string& location) { log("didClose: " + location); });
  network.didClick.Add(this, [log](const std::string& location) { log("didClick: " + location); });
}

bool AdsManager::ShowCrosspromo() {
  // Asking spends the ad: a second call returns false until didCache sets the flag again, which
  // auto-caching brings about after a showing.
  if (!std::exchange(_isCrosspromAdsReady, false)) return false;
  Network()->ShowInterstitial(CrosspromoNetwork::kDefaultLocation);
  return true;
}

}  // namespace tavi
