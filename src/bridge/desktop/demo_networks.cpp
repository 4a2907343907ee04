/*
 * Plays the ad networks' part on a desktop, with cards from the DevicePanel and a strip for the
 * banner. Every load goes through Fetch, which counts it and answers after the supply's latency,
 * and every event is raised through Later or when a card closes. The game therefore hears nothing
 * before its own call has returned, and may attach its listeners after asking. A filled load is
 * good for one showing of a full-screen ad, which uses it up at once.
 */
#include "bridge/desktop/demo_networks.h"

#include <utility>

#include "bridge/desktop/device_panel.h"
#include "engine/host/platform.h"
#include "engine/scene/loader.h"

namespace tavi {
namespace {

constexpr const char* kNoFill = "no fill";

/// What the device side says reaches the game at the start of a step, ahead of the pointer.
struct Arrival final : RealSeconds {
  using RealSeconds::RealSeconds;
  Phase GetPhase() const override { return Phase::StartOfStep; }
};

Routine WaitAndAct(float seconds, std::function<void()> action) {
  co_await Arrival(seconds);
  action();
}

void Fetch(Component& owner, DemoSupply& supply, std::function<void(bool filled)> answer) {
  ++supply.loads;
  // Whether the load fills is settled when it is asked for: changing `fills` during the 0.3 s of
  // default latency affects only later loads.
  Later(owner, supply.latency, [filled = supply.fills, answer = std::move(answer)] { answer(filled); });
}

/// The loading that a banner and an interstitial share.
template <class Ad, DemoSupply DemoPrimaryNetwork::* kSupply>
class DemoAd : public Ad {
 public:
  void Load(const AdRequest& request) override {
    // Finds the network because CreateBanner and CreateInterstitial put each ad on a node below
    // the network's own.
    DemoPrimaryNetwork& network = *this->template InParents<DemoPrimaryNetwork>();
    network.lastRequest = request;
    Fetch(*this, network.*kSupply, [this](bool filled) {
      ready_ = filled;
      if (filled) {
        this->loaded.Raise();
      } else {
        this->failedToLoad.Raise(kNoFill);
      }
    });
  }

 protected:
  bool ready_ = false;
};

/// Takes a strip of the window below the picture, so that it covers nothing of the game.
class DemoBanner final : public DemoAd<BannerAd, &DemoPrimaryNetwork::banners> {
 public:
  void Show() override {
    // Does nothing before the load has filled, or while the strip is up, so repeated calls never
    // stack two strips.
    if (!ready_ || strip_) return;
    strip_ = Instantiate("DemoBanner", node());
    Platform::Current().SetBannerHeight(strip_->Child(0)->Size().y);
  }

  void Hide() override {
    // Also runs when no strip is up, as when a banner loads that nobody has asked for.
    Destroy(std::exchange(strip_, {}));
    Platform::Current().SetBannerHeight(0);
  }

 private:
  // RemoveAllAds destroys the banner without hiding it, so the window gets its space back here.
  void Destroyed() override { Platform::Current().SetBannerHeight(0); }

  Ref<Node> strip_;
};

class DemoInterstitial final : public DemoAd<PrimaryAd, &DemoPrimaryNetwork::interstitials> {
 public:
  void Show() override {
    // Clearing the flag makes a second Show do nothing; another interstitial has to be loaded
    // first.
    if (!std::exchange(ready_, false)) return;
    // Even with no delay this waits for the start of a step, so `opening` is raised after Show has
    // returned.
    Later(*this, 0, [this] {
      opening.Raise();
      DevicePanel::Open("DemoInterstitial", {this, [this] { closed.Raise(); }});
    });
  }
};

}  // namespace

void Later(Component& owner, float seconds, std::function<void()> action) {
  owner.Start(WaitAndAct(seconds, std::move(action)));
}

void DemoPrimaryNetwork::Initialize(const RequestConfiguration& configuration, Callback<> completed) {
  // Kept, like `lastRequest`, so that what the game sent can be looked at afterwards.
  configured = configuration;
  Later(*this, 0, completed);
}

Ref<BannerAd> DemoPrimaryNetwork::CreateBanner(const std::string& unitId) {
  return Node::Create(unitId, node())->Add<DemoBanner>();
}

Ref<PrimaryAd> DemoPrimaryNetwork::CreateInterstitial(const std::string& unitId) {
  return Node::Create(unitId, node())->Add<DemoInterstitial>();
}

void DemoVideoNetwork::Initialize(const std::string& /*appId*/) {
  Later(*this, 0, [this] { initialized.Raise(); });
}

void DemoVideoNetwork::Load(const std::string& placement) {
  Fetch(*this, supply, [this, placement](bool filled) {
    if (filled) playable_.insert(placement);
    // Raised for an empty load too, with `filled` false, so the listener has to check it.
    adPlayable.Raise(placement, filled);
  });
}

void DemoVideoNetwork::Play(const std::string& placement) {
  // Playing uses up the placement, so IsAvailable is false at once and a second Play does nothing
  // until another Load fills.
  if (playable_.erase(placement) == 0) return;
  Later(*this, 0, [this, placement] {
    adStarted.Raise(placement);
    DevicePanel::Open("DemoVideo", {this, [this, placement] { adFinished.Raise(placement, true); }});
  });
}

void DemoCrosspromoNetwork::Create(const std::string& /*appId*/, const std::string& /*signature*/) {
  Later(*this, 0, [this] { didInitialize.Raise(true); });
}

void DemoCrosspromoNetwork::CacheInterstitial(const std::string& location) {
  Fetch(*this, supply, [this, location](bool filled) {
    if (!filled) return didFailToLoad.Raise(location, kNoFill);
    cached_.insert(location);
    didCache.Raise(location);
  });
}

void DemoCrosspromoNetwork::ShowInterstitial(const std::string& location) {
  if (cached_.erase(location) == 0) return;
  Later(*this, 0, [this, location] {
    // Starts as a refusal: without a listener that says yes, no card opens, though the cached ad
    // is already spent.
    bool wanted = false;
    shouldDisplay.Raise(location, wanted);
    if (wanted) DevicePanel::Open("DemoCrosspromo", {this, [this, location] { OnCardClosed(location); }});
  });
}

void DemoCrosspromoNetwork::OnCardClosed(const std::string& location) {
  didClose.Raise(location);
  didDismiss.Raise(location);
  // Refills the location just used, as `SetAutoCache(true)` asks; the didCache that follows makes
  // the game's ready flag true again.
  if (autoCache_) CacheInterstitial(location);
}

}  // namespace tavi
