#pragma once

#include <optional>
#include <string>

#include "engine/graphics/texture.h"
#include "engine/scene/node.h"

// What the photo and the postcard have in common.
namespace tavi {

class Graphic;

/// A screen's picture on its way to the album or to a friend. Each result is told in an alert of the device side.
class SharedPicture {
 public:
  explicit SharedPicture(Component& screen) : screen_(screen) {}

  /// For the screen's Enabled and Disabled steps.
  void ListenForResults() const;
  void StopListening() const;

  /// Encodes the picture and writes the file that is shared. A missing picture will fail to save.
  void Store(const TexturePtr& picture);
  /// Does nothing before Store.
  void SaveToAlbum(const std::string& album) const;
  static void AlertSaveFailed();

  // These do nothing while the screen is closing or there is no file. The download link follows the text.
  void ShareToFacebook() const;
  void ShareToTwitter(const std::string& text) const;
  void ShareToEmail(const std::string& subject, const std::string& text) const;

 private:
  bool CanShare() const { return screen_.IsEnabled() && !m_tempPath.empty(); }

  Component& screen_;
  std::optional<std::string> m_bytes;
  std::string m_tempPath;
};

/// Turns the page white for a moment, like a camera's flash.
void FlashWhite();

/// Disables the screen, shrinks it away and destroys it. A screen that is already disabled is left alone.
void ClosePictureScreen(Component& screen, Ref<Node> container, Ref<Graphic> mask);

}  // namespace tavi
