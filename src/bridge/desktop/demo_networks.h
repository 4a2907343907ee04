#pragma once

#include <functional>
#include <set>
#include <string>

#include "bridge/device/ad_networks.h"

// Stand-ins for the ad networks. They show labelled cards and never use the network.
namespace tavi {

/// How a stand-in answers a load.
struct DemoSupply {
  bool fills = true;
  float latency = 0.3f;  ///< Real seconds.
  int loads = 0;         ///< How many it has been asked for.
};

class DemoPrimaryNetwork final : public PrimaryNetwork {
 public:
  void SetPauseInBackground(bool /*pause*/) override {}
  void Initialize(const RequestConfiguration& configuration, Callback<> completed) override;
  Ref<BannerAd> CreateBanner(const std::string& unitId) override;
  Ref<PrimaryAd> CreateInterstitial(const std::string& unitId) override;

  DemoSupply banners, interstitials;
  RequestConfiguration configured;
  AdRequest lastRequest;
};

class DemoVideoNetwork final : public VideoNetwork {
 public:
  std::string Version() const override { return "demo"; }
  void Initialize(const std::string& appId) override;
  void Load(const std::string& placement) override;
  bool IsAvailable(const std::string& placement) const override { return playable_.contains(placement); }
  void Play(const std::string& placement) override;

  DemoSupply supply;

 private:
  std::set<std::string> playable_;
};

class DemoCrosspromoNetwork final : public CrosspromoNetwork {
 public:
  void Create(const std::string& appId, const std::string& signature) override;
  void CacheInterstitial(const std::string& location) override;
  void SetAutoCache(bool autoCache) override { autoCache_ = autoCache; }
  void ShowInterstitial(const std::string& location) override;

  DemoSupply supply;

 private:
  void OnCardClosed(const std::string& location);

  std::set<std::string> cached_;
  bool autoCache_ = false;
};

/// Acts after that much real time, and never inside the call.
void Later(Component& owner, float seconds, std::function<void()> action);

}  // namespace tavi
