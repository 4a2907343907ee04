/*
 * Keeps the script objects that speak to the device side, and turns the answers that come back
 * into events and flags. A registered script is made the first time its accessor is called and is
 * given the name of this component's node, where the answers are sent. Ads are counted by type as
 * they open and close, and those counts decide when the game is muted. At installation the ad
 * script is registered, the ready notice goes out, and a routine waits for the scene that may show
 * the banner.
 */
#include "bridge/plugin_manager.h"

#include <algorithm>

#include "bridge/device/android_helper.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"

namespace tavi {
namespace {

constexpr int kPermissionRequestCode = 100;
constexpr std::int64_t kAlbumPermission = 0x800000;

// Without a device side the game counts as offline, so netAvailable and isWifi both answer false.
Reachability Internet() { return DeviceSide::Current() ? DeviceSide::Current()->Internet() : Reachability::None; }

}  // namespace

// The device side can call nothing but what is listed here.
TAVI_COMPONENT(PluginManager, Component) {
  TAVI_FIELDS(showBannerSceneIdx);
  TAVI_METHODS(NBViewDidShow, NBViewDidNotShow, NBViewDidClickCancel, viewDidClickOK,
               willShowStoreProductViewController, dismissedStoreProductViewController);
  TAVI_METHODS(OnShareSuccessed, OnShareFailed, OnSaveImageSuccessed, OnSaveImageFailed, onPermissionGranted,
               onPermissionDenied);
}

void PluginManager::Installed() {
  Start(ShowBannerAfterLaunch());
  SendReadyNotice();
}

void PluginManager::SendReadyNotice() {
  // A failure here is logged and goes no further, so the installation completes even when the
  // device side cannot be called.
  try {
    adsPlugin();  // The device side must know where to answer before it hears that the game is ready.
    AndroidHelper::LaunchActivity()->Call("onGameReady");
  } catch (const std::exception&) {
    Log::Info("The device side did not take the ready notice");
  }
}

// Looks at the scene's index every 1.5 seconds, so the banner can come that much later than the
// scene. With the default index of 1 nothing is asked for while scene 0 is active.
Routine PluginManager::ShowBannerAfterLaunch() {
  while (Scenes::ActiveIndex() < showBannerSceneIdx) co_await Seconds(1.5f);
  adsPlugin().ShowAd(static_cast<int>(AdType::AdTypeBannerAds));
}

template <class Script, class Register>
Script& PluginManager::Registered(std::optional<Script>& script, Register giveName) {
  // The name is given only when the script is created; later calls return the same object, and a
  // node renamed after that is not announced again.
  if (!script) (script.emplace().*giveName)(node()->name);
  return *script;
}

AdsManagerScript& PluginManager::adsPlugin() { return Registered(m_adsPlugin, &AdsManagerScript::SetGameObjectName); }

InternalSDKManagerScript& PluginManager::internalSDk() {
  return Registered(m_internalSDk, &InternalSDKManagerScript::setGameObjectNameForInternal);
}

RateToolScript& PluginManager::rateTool() { return Registered(m_rateTool, &RateToolScript::SetGameObjectNameForRT); }

NewsBlastScript& PluginManager::newsBlast() {
  return Registered(m_newsBlast, &NewsBlastScript::SetGameObjectNameForNB);
}

ShareControllerScript& PluginManager::sharePlugin() {
  return Registered(m_sharePlugin, &ShareControllerScript::SetGameObjectNameForShare);
}

RuntimePermissionScript& PluginManager::permissiom() {
  return Registered(m_permissiom, &RuntimePermissionScript::setGameObjectName);
}

bool PluginManager::netAvailable() { return Internet() != Reachability::None; }

bool PluginManager::isWifi() { return Internet() == Reachability::LocalArea; }

void PluginManager::RequestPermission() {
  permissiom().requestRuntimePermissions(kPermissionRequestCode, kAlbumPermission);
}

void PluginManager::QuitGame() {
  if (DeviceSide::OnPhone()) AndroidHelper::getObj()->Call("quitGame");
}

bool PluginManager::CheckAdIsShowed(AdType type) const {
  const auto open = m_adsShowedKV.find(type);
  return open != m_adsShowedKV.end() && open->second > 0;
}

bool PluginManager::CheckScreenAdIsShowed() const {
  return std::ranges::any_of(m_adsShowedKV,
                             [](const auto& open) { return open.first != AdType::AdTypeBannerAds && open.second > 0; });
}

void PluginManager::OnAdsExpanded(AdType type) {
  Log::Info("---OnAdsExpanded: " + NameOf(type));
  // Compared with the state after the count, this finds the step from no full-screen ad to the
  // first. If a second one opens over a game that played at 0.8, m_Vol stays 0.8; saving again
  // would store the muted 0, and the sound would not come back.
  const bool wasCovered = CheckScreenAdIsShowed();
  ++m_adsShowedKV[type];
  if (!wasCovered && CheckScreenAdIsShowed()) {
    m_Vol = AudioListener::Volume();
    AudioListener::SetVolume(0);
  }
  OnAdsShowHandler.Raise(type);
}

void PluginManager::OnAdsCollapsed(AdType type) {
  Log::Info("---OnAdsCollapsed: " + NameOf(type));
  const bool wasCovered = CheckScreenAdIsShowed();
  // A close without an open leaves the count at 0. At -1 the next ad to open would only bring it
  // back to 0 and would not count as shown.
  if (CheckAdIsShowed(type)) --m_adsShowedKV[type];
  if (wasCovered && !CheckScreenAdIsShowed()) AudioListener::SetVolume(m_Vol);
  OnAdsRemoveHandler.Raise(type);
}

}  // namespace tavi
