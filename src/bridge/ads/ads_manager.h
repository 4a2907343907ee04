#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bridge/ads/ad_type.h"
#include "bridge/ads/ads_loading_layer.h"
#include "engine/scene/singleton.h"

namespace tavi {

class BannerAd;
class PluginManager;
class PrimaryAd;
struct AdRequest;

/// Preloads the ads of three networks, shows one when the game asks, and reports their events to the PluginManager.
/// The ids come from the device side: without them there are no ads. A failed load is not tried again.
class AdsManager final : public Singleton<AdsManager> {
 public:
  enum class InterstitialAdType { Primary, VideoNetwork };
  /// Positions in the video network's id list.
  enum class VideoNetworkId { AppID = 0, Intertitial = 2 };

  /// False when no ad was ready. A banner is always accepted, and shows as soon as it has loaded.
  bool ShowAds(AdType type);
  /// False when no interstitial is ready; otherwise it opens in 2 s, behind the loading layer.
  bool ShowInterstitialWithLoading();
  void SetBannerVisible(bool visiable);
  void RemoveAllAds();

  AdsLoadingLayer::AdsLoadingStudio studio = AdsLoadingLayer::AdsLoadingStudio::Default;
  /// The network that is tried first.
  InterstitialAdType defaultInterstitialAdType = InterstitialAdType::Primary;
  bool forKids = false;
  bool crosspromoEnabled = true;
  bool videoNetworkEnabled = false;
  /// Lets ShowAds fall back on the other network.
  bool showInterstitialAsPossible = true;

 private:
  void Installed() override;
  void Begin() override { Start(PreloadAllAds()); }
  void Tick() override;
  Routine PreloadAllAds();
  bool IsReady(InterstitialAdType network) const;
  bool TryInterstitial(InterstitialAdType network);
  InterstitialAdType FallbackNetwork() const;

  // primary_network.cpp
  void InitPrimaryNetworkAndPreload();
  void HandlePrimaryNetworkInitComplete();
  AdRequest NewRequest() const;
  void PreLoadBannerAds();
  void OnBannerLoaded();
  void PreloadInterstitialAds();
  void ListenToInterstitial(Ref<PrimaryAd> ad);
  void ShowPrimaryInterstitial();

  // video_network.cpp
  void PreloadVideoNetworkAds();
  void OnVideoNetworkInitialized();
  void OnVideoPlayable(const std::string& placement, bool playable);
  void OnVideoStarted(const std::string& placement);
  void OnVideoFinished(const std::string& placement, bool completed);
  bool IsInterstitialPlacement(const std::string& placement) const;
  bool IsVideoAvailable() const;
  void PlayVideo();
  void ReloadVideoSoon(const std::string& placement);

  // crosspromo_network.cpp
  void PreloadCrosspromAds();
  void SetupDelegates();
  bool ShowCrosspromo();

  // These reach the hub in the next tick, when the network's own call has returned.
  void OnAdsLoaded(AdType type);
  void OnAdsLoadFailed(AdType type);
  void OnAdsShow(AdType type);
  void OnAdsClose(AdType type);
  void Forward(void (PluginManager::*handler)(AdType), AdType type);

  void DelayCall(float dt, std::function<void()> callback) { After(dt, std::move(callback)); }
  static std::string IdList(int request);
  /// Gives at least one item, which may be empty.
  static std::vector<std::string> SplitIds(const std::string& list);
  static bool InDebugMode();
  static void DebugLog(const std::string& line);
  static void DebugToast(const std::string& text);

  std::vector<std::function<void()>> queued_;
  bool _isPreloaded = false;
  Ref<BannerAd> _bannerView;
  bool _isNeedBannerShow = false;
  std::vector<Ref<PrimaryAd>> _interstitials;
  std::map<VideoNetworkId, std::string> _videoNetworkPlacementDic;
  bool _isCrosspromAdsReady = false;
};

}  // namespace tavi
