#pragma once

#include <string>

#include "frame/chat/message_view.h"
#include "levelframe/minigame/mini_game.h"

namespace tavi {

/// A chat by shell phone around a MessageView: its show starts the chat, and the last message's end closes it.
class ChatPopup final : public MiniGame {
 public:
  Ref<MessageView> chat;
  std::string tapLine;  ///< Said, without "Vo/", as the chat starts.

 private:
  Routine Intro() override;
};

}  // namespace tavi
