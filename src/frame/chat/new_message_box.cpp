/*
 * Hides a bubble's head and text box by scaling them to 0 on creation, then grows both to full
 * size over half a second.
 */
#include "frame/chat/new_message_box.h"

#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavi {

TAVI_COMPONENT(NewMessageBox, Component) {}

void NewMessageBox::Created() {
  headIcon = node()->Find("HeadIcon")->Get<Image>();
  messageText = node()->Find("TextBG")->InChildren<Text>();
  headIcon->node()->SetLocalScale(0);
  // The text's parent is scaled, so the box grows together with its text.
  messageText->node()->Parent()->SetLocalScale(0);
}

void NewMessageBox::Begin() {
  Scale(headIcon, 1, 0.5f);
  Scale(messageText->node()->Parent(), 1, 0.5f);
}

}  // namespace tavi
