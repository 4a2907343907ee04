/*
 * Ties the popup's end to the chat's, listening before StartMessage so that no early finish is
 * missed.
 */
#include "levelframe/screens/chat_popup.h"

#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(ChatPopup, MiniGame) { TAVI_FIELDS(chat, tapLine); }

Routine ChatPopup::Intro() {
  chat->OnMessageFinished.Add(this, [this] { DelayFinish(); });
  chat->StartMessage();
  Say({tapLine});
  co_return;
}

}  // namespace tavi
