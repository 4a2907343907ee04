/*
 * Runs the postcard screen from opening to saving. ShowMenu names the sprite, Begin lists it for
 * preloading and OnStart puts it on bg. The download button starts Shoot, which captures bg,
 * stores the picture and asks for permission; only a granted answer leads to the album.
 */
#include "bridge/photo/menu_popup.h"

#include "bridge/plugin_manager.h"
#include "engine/core/log.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"
#include "frame/popups/director.h"
#include "frame/popups/game_manager.h"
#include "tools/paint/screen_capture_rect.h"

namespace tavi {

TAVI_COMPONENT(MenuPopup, BasePopUp) {
  TAVI_FIELDS(bg, sound, screenCaptureRect, OnClickDownloadEvent);
  TAVI_METHODS(OnClickClose, OnClickDown, OnClickFB, OnClickTwitter, OnClickEmail);
}

Ref<MenuPopup> MenuPopup::ShowMenu(std::string bgurl) {
  const auto menu = Show<MenuPopup>("MenuPopup");
  // Begin reads this name for the preload list, so it has to be set before Begin runs.
  menu->bgUrl = std::move(bgurl);
  return menu;
}

void MenuPopup::Begin() {
  preLoadTextures.push_back({.path = bgUrl, .folder = PreloadEntry::AssetPath::Resources});
  Messenger::Dispatch(GameManager::EVENT_POPUP);
  Messenger::Dispatch(Director::EVENT_PAUSE);
  BasePopUp::Begin();
}

void MenuPopup::OnStart() {
  // A sprite that was not loaded leaves bg as it is; at() alone would throw.
  if (loadedSprite.contains(bgUrl)) bg->Get<SpriteRenderer>()->sprite = loadedSprite.at(bgUrl);
  BasePopUp::OnStart();
}

void MenuPopup::OnShow() {
  BasePopUp::OnShow();
  AudioManager::Instance()->PlayMusic(sound);
}

void MenuPopup::Close() {
  CancelInvoke("Close");
  BasePopUp::Close();
  AudioManager::Instance()->StopMusicByPath(sound);
}

void MenuPopup::OnClickDown() {
  PlaySound("UI/button_camera");
  OnClickDownloadEvent.Raise();
  Start(Shoot());
}

Routine MenuPopup::Shoot() {
  // Cleared first, so that bg is the only target however often the button is pressed.
  screenCaptureRect->ClearAllCaptureTarget();
  screenCaptureRect->AddCaptureTarget(bg);
  const TexturePtr shot = screenCaptureRect->Capture();
  co_await EndOfFrame();

  node()->SetLocalScale(1);
  FlashWhite();
  co_await Seconds(0.2f);

  // Stored before the request, so that a granted answer finds the bytes to save. Sharing does not
  // depend on that answer.
  picture_.Store(shot);
  co_await Seconds(0.1f);

  PluginManager::Instance()->OnPermissionAction = {this, &MenuPopup::OnPermissionAnswer};
  PluginManager::Instance()->RequestPermission();
  Log::Info("=====> RequestPermission");
}

void MenuPopup::OnPermissionAnswer(bool granted) {
  Log::Info("=====> OnPermissionAction");
  if (granted) {
    picture_.SaveToAlbum("Glacento");
  } else {
    SharedPicture::AlertSaveFailed();
  }
}

TexturePtr MenuPopup::Capture() { return Texture::FromPixels(Graphics::CaptureScreen()); }

}  // namespace tavi
