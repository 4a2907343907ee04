/*
 * Holds the picture that a screen took and carries it to the album or to other apps. Store encodes
 * it and writes it to a file; saving then uses the bytes in memory, while sharing passes on the
 * file's path. The outcomes arrive as PluginManager events and end in alerts, as long as the
 * screen listens. The flash and the closing of both screens are here too.
 */
#include "bridge/photo/shared_picture.h"

#include "bridge/device/device_side.h"
#include "bridge/plugin_manager.h"
#include "engine/host/platform.h"
#include "engine/host/storage.h"
#include "engine/motion/tweens.h"
#include "engine/scene/messenger.h"
#include "engine/ui/image.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/unlock_manager.h"
#include "frame/popups/director.h"

namespace tavi {
namespace {

constexpr int kJpegQuality = 90;

void Alert(const std::string& text) { PluginManager::Instance()->internalSDk().popAlertDialog(text); }

ShareControllerScript& Sharing() { return PluginManager::Instance()->sharePlugin(); }

std::string WithLink(const std::string& text) { return text + UnlockManager::instance().downloadLink; }

}  // namespace

void SharedPicture::ListenForResults() const {
  if (!DeviceSide::OnPhone()) return;
  PluginManager& hub = *PluginManager::Instance();
  // The screen's address is the key by which StopListening finds these four handlers again.
  hub.OnImageSaveFailed.Add(&screen_, &AlertSaveFailed);
  hub.OnImageSaveSuccessed.Add(&screen_, [] { Alert("Saved succesfully."); });
  hub.OnShareDidFailed.Add(&screen_, [] { Alert("Fail to share. Please check your setting."); });
  hub.OnShareDidSuccessed.Add(&screen_, [] { Alert("Successefully shared."); });
}

void SharedPicture::StopListening() const {
  const Ref<PluginManager> hub = PluginManager::Existing();
  // Without a hub there are no handlers left to remove.
  if (!hub) return;
  hub->OnImageSaveFailed.Remove(&screen_);
  hub->OnImageSaveSuccessed.Remove(&screen_);
  hub->OnShareDidFailed.Remove(&screen_);
  hub->OnShareDidSuccessed.Remove(&screen_);
}

void SharedPicture::Store(const TexturePtr& picture) {
  m_bytes = picture ? picture->ReadPixels().EncodeJpeg(kJpegQuality) : "";
  Storage& storage = Platform::Current().GetStorage();
  const std::string file = storage.DataFolder() + "/screenshot.png";
  // The path is cleared when there are no bytes or the write fails, so that a file from an earlier
  // Store is not shared as the new picture.
  m_tempPath = !m_bytes->empty() && storage.Write(file, *m_bytes) ? file : "";
}

void SharedPicture::SaveToAlbum(const std::string& album) const {
  // Unset bytes mean that Store has not run yet, and the request is ignored.
  if (m_bytes) Sharing().SaveImage(album, *m_bytes);
}

void SharedPicture::AlertSaveFailed() {
  Alert("Fail to save. This app does not have the access to your photos or videos.");
}

void SharedPicture::ShareToFacebook() const {
  if (CanShare()) Sharing().ShareToFacebook("", m_tempPath);
}

void SharedPicture::ShareToTwitter(const std::string& text) const {
  if (CanShare()) Sharing().ShareToTwitter(WithLink(text), m_tempPath);
}

void SharedPicture::ShareToEmail(const std::string& subject, const std::string& text) const {
  if (CanShare()) Sharing().ShareToEmail(subject, WithLink(text), m_tempPath);
}

void FlashWhite() {
  const Ref<Node> flash = Node::Create("__temp", Node::FindByTag("Canvas"));
  flash->SetSize({2048, 2048});
  // The fade waits 0.25 s and takes 0.75 s, so the node is gone after about one second.
  Fade(flash->Add<Image>(), 0, 0.75f).SetDelay(0.25f).OnComplete(flash, [flash] { Destroy(flash); });
}

void ClosePictureScreen(Component& screen, Ref<Node> container, Ref<Graphic> mask) {
  // SetEnabled(false) below makes a second click end here, so the screen closes only once.
  if (!screen.IsEnabled()) return;
  PlaySound("UI/button_common");
  PlaySound("UI/pop_up_close");
  screen.SetEnabled(false);
  Scale(container, 0, 0.5f).SetEase(Ease::InBack);
  // This ends at 0.4 + 0.25 = 0.65 s, after the container's 0.5 s, so the node is destroyed only
  // when both effects are over.
  Fade(mask, 0, 0.25f).SetDelay(0.4f).OnComplete(&screen, [root = screen.node()] {
    Messenger::Dispatch(Director::EVENT_RESUME);
    Destroy(root);
  });
}

}  // namespace tavi
