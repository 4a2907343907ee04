#pragma once

#include <string>

#include "bridge/ads/ad_type.h"
#include "engine/scene/event.h"
#include "engine/scene/singleton.h"

namespace tavi {

/// Pauses the game's sounds while any full-screen ad is open, and its time while an interstitial is.
class GlobalManager final : public Singleton<GlobalManager> {
 public:
  void OnAdsShow(AdType /*type*/) { FollowOpenAds(); }
  void OnAdsRemoved(AdType /*type*/) { FollowOpenAds(); }
  void OnApplicationWillEnterForeground() { onAppResume.Raise(); }

  /// How often the window is drawn at most. The game's steps are fixed.
  int frameRate = 60;
  Event<> onAppResume;
  /// Looked up by name, once, when the scene leaves them empty.
  Ref<Node> adsManager, audioManager;

 private:
  void Installed() override;
  void Enabled() override;
  void FollowOpenAds();

  bool soundPaused_ = false;
  bool timeStopped_ = false;
};

/// The hook for a game that is made of modules. This one is not.
class ModuleManager final : public Singleton<ModuleManager> {
 public:
  void EnterModule(const std::string& /*moduleName*/, bool /*isShowAds*/) {}
};

}  // namespace tavi
