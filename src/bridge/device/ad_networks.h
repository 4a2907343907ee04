#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/node.h"

// What the game needs of its three ad networks. Events are raised on the game's thread, never inside a call, and every
// full-screen ad that opens also closes.
namespace tavi {

struct AdRequest {
  bool childDirected = false;
  std::map<std::string, std::string> extras;
};

struct RequestConfiguration {
  std::optional<bool> childDirected;  ///< Empty leaves it to each request.
  std::vector<std::string> testDevices;
};

/// A banner or an interstitial of the primary network. To be rid of it, destroy its node.
class PrimaryAd : public Component {
 public:
  virtual void Load(const AdRequest& request) = 0;
  virtual void Show() = 0;

  Event<> loaded, opening, closed, leavingApplication;
  Event<std::string> failedToLoad;
};

class BannerAd : public PrimaryAd {
 public:
  virtual void Hide() = 0;
};

class PrimaryNetwork : public Component {
 public:
  /// Concerns iPhones only.
  virtual void SetPauseInBackground(bool pause) = 0;
  virtual void Initialize(const RequestConfiguration& configuration, Callback<> completed) = 0;
  /// As wide as the screen, at its bottom.
  virtual Ref<BannerAd> CreateBanner(const std::string& unitId) = 0;
  virtual Ref<PrimaryAd> CreateInterstitial(const std::string& unitId) = 0;
};

/// Its events carry the placement.
class VideoNetwork : public Component {
 public:
  virtual std::string Version() const = 0;
  virtual void Initialize(const std::string& appId) = 0;
  virtual void Load(const std::string& placement) = 0;
  virtual bool IsAvailable(const std::string& placement) const = 0;
  virtual void Play(const std::string& placement) = 0;

  Event<> initialized;
  Event<std::string> adStarted;
  Event<std::string, bool> adFinished;  ///< True when it was watched to its end.
  Event<std::string, bool> adPlayable;
};

/// Its events carry the location.
class CrosspromoNetwork : public Component {
 public:
  static constexpr const char* kDefaultLocation = "Default";

  virtual void Create(const std::string& appId, const std::string& signature) = 0;
  virtual void CacheInterstitial(const std::string& location) = 0;
  /// Caches the next interstitial after each one shown.
  virtual void SetAutoCache(bool autoCache) = 0;
  virtual void ShowInterstitial(const std::string& location) = 0;

  Event<bool> didInitialize;
  Event<std::string, std::string> didFailToLoad;  ///< With the error.
  /// The ad opens when the listener sets the answer to true.
  Event<std::string, bool&> shouldDisplay;
  /// `didDismiss` follows every ad, whether it was closed or clicked.
  Event<std::string> didCache, didDismiss, didClose, didClick;
};

}  // namespace tavi
