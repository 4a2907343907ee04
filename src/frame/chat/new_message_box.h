#pragma once

#include "engine/scene/node.h"

namespace tavi {

class Image;
class Text;

/// One bubble of a chat. Its text box and its head pop in.
class NewMessageBox final : public Component {
 public:
  Ref<Image> headIcon;
  Ref<Text> messageText;

 private:
  void Created() override;
  void Begin() override;
};

}  // namespace tavi
