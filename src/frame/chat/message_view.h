#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace tavi {

class Image;

/// A chat that the child advances by tapping: each tap adds a bubble, which is spoken and typed out.
class MessageView final : public Component {
 public:
  struct MessageData {
    int roleIndex = 0;  ///< 1 is the child's side.
    std::string voFileName;
    std::string voText;
  };

  /// Offers the first tap, once this frame is over.
  void StartMessage() { Start(OfferFirstTap()); }
  void OnMessageViewClick();
  void ShowNextMessage();

  std::string messageCsv;  ///< The name of the chat table. A bad row is logged and left out.
  Ref<Node> handClickTip;
  Event<> OnMessageFinished;

  std::vector<MessageData> messageDatas;
  int currentMessageIndex = 0;

 private:
  void Created() override;
  void Begin() override;

  void ReadTable();
  Routine OfferFirstTap();
  void AwaitTap(bool waiting);
  void AddMessage(const MessageData& message);
  void ScrollToEnd();
  void OnVoiceEnd();

  Ref<Node> column_;
  Ref<Image> tapArea_;
  float columnRestY_ = 0;
};

}  // namespace tavi
