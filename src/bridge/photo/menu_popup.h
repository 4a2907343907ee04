#pragma once

#include <string>

#include "bridge/photo/shared_picture.h"
#include "frame/popups/base_pop_up.h"

namespace tavi {

class ScreenCaptureRect;

/// Shows a postcard. Its download button saves it to the album, and from then on it can be shared too.
class MenuPopup final : public BasePopUp {
 public:
  /// `bgurl` is the name of the postcard's sprite.
  static Ref<MenuPopup> ShowMenu(std::string bgurl);

  /// Also stops the music, which OnClickClose does not.
  void Close() override;
  void OnClickClose() { ClosePictureScreen(*this, container, mask); }
  void OnClickDown();
  void OnClickFB() { picture_.ShareToFacebook(); }
  void OnClickTwitter() { picture_.ShareToTwitter("content "); }
  void OnClickEmail() { picture_.ShareToEmail("title", " content "); }

  /// The whole screen, as it is now.
  static TexturePtr Capture();

  /// Has the SpriteRenderer that shows the postcard.
  Ref<Node> bg;
  std::string sound;
  Ref<ScreenCaptureRect> screenCaptureRect;
  Event<> OnClickDownloadEvent;
  std::string bgUrl;

 private:
  void Enabled() override { picture_.ListenForResults(); }
  void Disabled() override { picture_.StopListening(); }
  void Begin() override;
  void OnStart() override;
  void OnShow() override;

  Routine Shoot();
  void OnPermissionAnswer(bool granted);

  SharedPicture picture_{*this};
};

}  // namespace tavi
