/*
 * Photographs the scene without the page and its canvas, then shows the photo in a frame. Open
 * does this once, when the page begins: it aims, hides, captures, restores and finally stores the
 * picture. The sharing buttons use the stored picture, and the download button saves it once the
 * PluginManager passes on a granted permission.
 */
#include "bridge/photo/photo_pop_up.h"

#include "bridge/device/device_side.h"
#include "bridge/plugin_manager.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/describe.h"
#include "engine/ui/fitters.h"
#include "engine/ui/raw_image.h"
#include "frame/audio/audio_manager.h"
#include "frame/popups/director.h"
#include "frame/popups/game_manager.h"

namespace tavi {
namespace {

constexpr float kBeyondTheCamera = 10000;
constexpr Vec3 kLogoPlace{3000, 1000, 0};
constexpr const char* kShareText = "The 1920s Pavlora is soooo cool~~~ ";

}  // namespace

TAVI_COMPONENT(PhotoPopUp, Component) {
  TAVI_FIELDS(mask, container, pic, photoIn, logoTemplate);
  TAVI_METHODS(OnClickClose, OnClickDown, OnClickFB, OnClickTwitter, OnClickEmail);
}

Routine PhotoPopUp::Open() {
  Messenger::Dispatch(Director::EVENT_PAUSE);
  Messenger::Dispatch(GameManager::EVENT_POPUP);
  Aim();

  node()->SetLocalScale(0);
  const Ref<Canvas> canvas = Node::FindByTag("Canvas")->Get<Canvas>();
  const float planeDistance = canvas->PlaneDistance();
  // Moved far off and not switched off. The old distance was read just before, so that it can be
  // put back after the capture.
  canvas->SetPlaneDistance(kBeyondTheCamera);
  canvas->node()->Send("OnCameraStart", Receiver::Optional);
  const Ref<Node> logo = m_camereZone ? nullptr : Instantiate(logoTemplate.name);
  if (logo) logo->SetPosition(kLogoPlace);
  // The screen's pixels show the new scale, distance and logo only after a frame was drawn with
  // them, so the capture has to wait.
  co_await EndOfFrame();
  co_await EndOfFrame();

  const TexturePtr shot = Capture();
  Destroy(logo);
  co_await EndOfFrame();

  node()->SetLocalScale(1);
  canvas->SetPlaneDistance(planeDistance);
  canvas->node()->Send("OnCameraOver", Receiver::Optional);
  FlashWhite();
  co_await Seconds(0.1f);

  pic->texture = shot;
  // For example, borders of 20 by 20 and a photo of 600 by 400 give a frame of 620 by 420.
  photoIn->SetSizeDelta(photoIn->SizeDelta() + pic->node()->SizeDelta());
  co_await Seconds(0.1f);

  picture_.Store(shot);
}

void PhotoPopUp::Aim() {
  m_rect = {0, 0, kScreenWidth, kScreenHeight};
  m_camereZone = Node::FindByTag("CameraZone");
  if (m_camereZone) {
    const Vec3 topLeft = Camera::Main()->WorldToScreen(m_camereZone->Child(0)->Position());
    const Vec3 bottomRight = Camera::Main()->WorldToScreen(m_camereZone->Child(1)->Position());
    // The zone's children mark the top left and bottom right, but the rectangle is built from
    // bottom left and top right, so the y values change places. Corners at (100, 900) and (500,
    // 300) give (100, 300) to (500, 900), which is 400 wide and 600 high.
    m_rect = Rect::Between({topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y});
  }
  pic->Get<AspectFitter>()->aspectRatio = m_rect.width / m_rect.height;
}

TexturePtr PhotoPopUp::Capture() const { return Texture::FromPixels(Graphics::CaptureScreen(m_rect)); }

void PhotoPopUp::OnClickDown() {
  PlaySound("UI/button_common");
  // Set before the request, so that even an immediate answer finds its handler.
  PluginManager::Instance()->OnPermissionAction = {this, &PhotoPopUp::OnPermissionAnswer};
  PluginManager::Instance()->RequestPermission();
}

void PhotoPopUp::OnPermissionAnswer(bool granted) {
  if (granted) {
    picture_.SaveToAlbum("Pavlora2");
  } else if (DeviceSide::RunsOn() == RuntimePlatform::Android) {
    SharedPicture::AlertSaveFailed();
  }
}

void PhotoPopUp::OnClickTwitter() { picture_.ShareToTwitter(kShareText); }

void PhotoPopUp::OnClickEmail() { picture_.ShareToEmail("Pavlora 2", kShareText); }

}  // namespace tavi
