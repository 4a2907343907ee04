#pragma once

#include <map>
#include <optional>

#include "bridge/ads/ad_type.h"
#include "bridge/device/scripts.h"
#include "engine/scene/event.h"
#include "engine/scene/singleton.h"

namespace tavi {

/// The game's one way to the device side, and the address of its answers.
class PluginManager final : public Singleton<PluginManager> {
 public:
  // Each is made on first use, when it tells the device side where to send its answers.
  AdsManagerScript& adsPlugin();
  InternalSDKManagerScript& internalSDk();
  RateToolScript& rateTool();
  NewsBlastScript& newsBlast();
  ShareControllerScript& sharePlugin();
  RuntimePermissionScript& permissiom();
  MoreGameManagerScript& moreGame() { return m_moreGamePage; }
  AnalyticsSDKScript& analyticsPlugin() { return m_analyticsPlugin; }

  static bool netAvailable();
  static bool isWifi();
  bool newsblastIsShow() const { return m_newsblastIsShow; }
  bool isShowRate() const { return m_isShowRate; }

  void RateUs() { internalSDk().rateUs(); }
  bool HasRated() { return rateTool().HasRated(); }
  /// Asks for access to the album. Set OnPermissionAction first; off the phones no answer comes.
  void RequestPermission();
  void QuitGame();

  bool CheckAdIsShowed(AdType type) const;
  /// Any ad but the banner.
  bool CheckScreenAdIsShowed() const;

  // From the AdsManager. The game is muted from the first full-screen ad's opening to the last one's closing.
  void OnAdsLoaded(AdType type) { OnAdsLoadedHandler.Raise(type); }
  void OnAdsFailed(AdType type) { OnAdsFailedHandler.Raise(type); }
  void OnAdsExpanded(AdType type);
  void OnAdsCollapsed(AdType type);
  void OnAdsClicked(AdType /*type*/) {}

  // The device side's messages.
  void NBViewDidShow() { m_newsblastIsShow = true; }
  void NBViewDidNotShow() { m_newsblastIsShow = false; }
  void NBViewDidClickCancel() { m_newsblastIsShow = false; }
  void viewDidClickOK() { m_newsblastIsShow = false; }
  void willShowStoreProductViewController() { m_isShowRate = true; }
  void dismissedStoreProductViewController() { m_isShowRate = false; }
  void OnShareSuccessed() { OnShareDidSuccessed.Raise(); }
  void OnShareFailed() { OnShareDidFailed.Raise(); }
  void OnSaveImageSuccessed() { OnImageSaveSuccessed.Raise(); }
  void OnSaveImageFailed() { OnImageSaveFailed.Raise(); }
  void onPermissionGranted() { OnPermissionAction(true); }
  void onPermissionDenied() { OnPermissionAction(false); }

  /// The banner is asked for once a scene of at least this index is open.
  int showBannerSceneIdx = 1;

  Event<AdType> OnAdsLoadedHandler, OnAdsFailedHandler, OnAdsShowHandler, OnAdsRemoveHandler;
  Event<> OnImageSaveSuccessed, OnImageSaveFailed, OnShareDidSuccessed, OnShareDidFailed;
  /// Whoever asked last gets the answer.
  Callback<bool> OnPermissionAction;

 private:
  void Installed() override;
  void SendReadyNotice();
  Routine ShowBannerAfterLaunch();

  template <class Script, class Register>
  Script& Registered(std::optional<Script>& script, Register giveName);

  std::map<AdType, int> m_adsShowedKV;  // How many of each type are open.
  float m_Vol = 0;
  bool m_newsblastIsShow = false;
  bool m_isShowRate = false;

  std::optional<AdsManagerScript> m_adsPlugin;
  std::optional<InternalSDKManagerScript> m_internalSDk;
  std::optional<RateToolScript> m_rateTool;
  std::optional<NewsBlastScript> m_newsBlast;
  std::optional<ShareControllerScript> m_sharePlugin;
  std::optional<RuntimePermissionScript> m_permissiom;
  MoreGameManagerScript m_moreGamePage;
  AnalyticsSDKScript m_analyticsPlugin;
};

}  // namespace tavi
