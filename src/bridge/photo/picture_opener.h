#pragma once

#include <string>

#include "engine/scene/node.h"

namespace tavi {

/// For the buttons that open the picture screens. Neither is opened while one of its kind is there.
class PictureOpener final : public Component {
 public:
  void OpenPhoto();
  /// `sprite` is the postcard's picture.
  void OpenPostcard(const std::string& sprite);
};

}  // namespace tavi
