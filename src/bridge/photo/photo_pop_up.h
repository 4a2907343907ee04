#pragma once

#include "bridge/photo/shared_picture.h"
#include "engine/scene/loader.h"

namespace tavi {

class RawImage;

/// As soon as it is made, photographs the scene without the page's canvas and shows the photo, to keep or to share.
/// An active node tagged "CameraZone" narrows the photo to the area between its first two children.
class PhotoPopUp final : public Component {
 public:
  void OnClickClose() { ClosePictureScreen(*this, container, mask); }
  void OnClickDown();
  void OnClickFB() { picture_.ShareToFacebook(); }
  void OnClickTwitter();
  void OnClickEmail();

  /// The photographed part of the screen, as it is now.
  TexturePtr Capture() const;

  Ref<Graphic> mask;
  Ref<Node> container;
  /// Has an AspectFitter.
  Ref<RawImage> pic;
  /// The frame, at the size of its borders alone; it grows by the photo.
  Ref<Node> photoIn;
  /// In the photo when there is no camera zone.
  TemplateName logoTemplate;

 private:
  void Enabled() override { picture_.ListenForResults(); }
  void Disabled() override { picture_.StopListening(); }
  void Begin() override { Start(Open()); }

  Routine Open();
  void Aim();
  void OnPermissionAnswer(bool granted);

  SharedPicture picture_{*this};
  Rect m_rect;
  Ref<Node> m_camereZone;
};

}  // namespace tavi
