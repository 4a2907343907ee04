/*
 * Sets the frame rate, finds the ads and audio nodes, and then makes sound and time follow the
 * ads. Shown and removed ads lead to the same fresh look at the PluginManager's state, so nothing
 * has to be counted.
 */
#include "bridge/global_manager.h"

#include <utility>

#include "bridge/device/device_side.h"
#include "bridge/plugin_manager.h"
#include "engine/core/log.h"
#include "engine/host/platform.h"
#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(GlobalManager, Component) {
  TAVI_FIELDS(frameRate, onAppResume, adsManager, audioManager);
  TAVI_METHODS(OnApplicationWillEnterForeground);
}

TAVI_COMPONENT(ModuleManager, Component) {}

void GlobalManager::Installed() {
  Platform::Current().SetFrameRate(frameRate);
  if (!adsManager) adsManager = Node::FindByName("[AdsManager]");
  if (!adsManager && DeviceSide::RunsOn() != RuntimePlatform::Editor) Log::Error("adsManager is null");
  if (!audioManager) audioManager = Node::FindByName("[AudioManager]");
}

void GlobalManager::Enabled() {
  PluginManager::Instance()->OnAdsShowHandler.Add(this, &GlobalManager::OnAdsShow);
  PluginManager::Instance()->OnAdsRemoveHandler.Add(this, &GlobalManager::OnAdsRemoved);
}

void GlobalManager::FollowOpenAds() {
  const Ref<PluginManager> hub = PluginManager::Instance();

  const bool pause = hub->CheckScreenAdIsShowed();
  // exchange stores the new state and gives back the old, so only a change is sent on. A second ad
  // opening over the first causes no second "Pause".
  if (std::exchange(soundPaused_, pause) != pause && audioManager) audioManager->Send(pause ? "Pause" : "Resume");

  const bool stop = hub->CheckAdIsShowed(AdType::AdTypeInterstitialAds);
  // Closing sets the scale to 1, whatever it was before the ad.
  if (std::exchange(timeStopped_, stop) != stop) Time::SetScale(stop ? 0 : 1);
}

}  // namespace tavi
