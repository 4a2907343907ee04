/*
 * Runs a chat read from a table, one message for each tap. A tap closes the tap area, adds the
 * next bubble, starts its voice and types its text. The end of the voice opens the tap area again
 * or, after the last message, raises OnMessageFinished. That alternation keeps taps from starting
 * two messages at once.
 */
#include "frame/chat/message_view.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/scene/loader.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "frame/audio/audio_manager.h"
#include "frame/chat/new_message_box.h"
#include "frame/util/csv.h"
#include "frame/widgets/ui_touch_scale.h"

namespace tavi {
namespace {

constexpr int kChildRole = 1;
constexpr float kTypingShare = 0.8f;  // Of the voice's length.

float BubbleHeight(std::string_view text) {
  constexpr int kLineLength = 22;
  // A text of 50 units counts as 50 / 22 + 1 = 3 lines, which makes the bubble 112 high.
  const int lines = Utf16Length(text) / kLineLength + 1;
  return static_cast<float>(82 + 10 * lines);
}

}  // namespace

TAVI_COMPONENT(MessageView, Component) {
  TAVI_FIELDS(messageCsv, handClickTip, OnMessageFinished);
  TAVI_METHODS(StartMessage, OnMessageViewClick, ShowNextMessage);
}

void MessageView::Created() {
  column_ = node()->Find("Mask/Content");
  tapArea_ = node()->Find("Mask")->Get<Image>();
  ReadTable();
}

void MessageView::ReadTable() {
  const std::vector<CSV::Row> rows = CSV::Decode(Assets::Text(messageCsv).value_or(""));
  constexpr std::string_view kKind = "chat table";
  if (rows.empty() && !messageCsv.empty()) Log::Error(CSV::Describe(kKind, messageCsv) + " is missing or empty");
  // Row 0 is passed over as the table's heading.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const CSV::Row& row = rows[i];
    const std::optional<int> role = ParseNumber<int>(row[0]);
    if (role && row.size() >= 3) {
      messageDatas.push_back({*role, row[1], row[2]});
    } else {
      Log::Error("bad message in " + CSV::Describe(kKind, messageCsv, rows, i));
    }
  }
}

void MessageView::Begin() {
  columnRestY_ = column_->AnchoredPosition().y;
  tapArea_->SetTakesHits(false);
  tapArea_->Get<UITouchScale>()->onTouchClick.Add(this, &MessageView::OnMessageViewClick);
  handClickTip->SetAnchoredPosition({24, 120});
}

Routine MessageView::OfferFirstTap() {
  // Waiting lets a Begin that runs in this same frame go first, as it would switch the tap area
  // off again.
  co_await EndOfFrame();
  AwaitTap(true);
}

void MessageView::AwaitTap(bool waiting) {
  tapArea_->SetTakesHits(waiting);
  handClickTip->SetActive(waiting);
}

void MessageView::OnMessageViewClick() {
  AwaitTap(false);
  PlaySound("Sounds/LV4/message");
  ShowNextMessage();
}

void MessageView::ShowNextMessage() {
  // The index moves on before the message is added, so OnVoiceEnd sees it equal to the table's
  // size during the last message.
  if (currentMessageIndex < std::ssize(messageDatas)) AddMessage(messageDatas[currentMessageIndex++]);
}

void MessageView::AddMessage(const MessageData& message) {
  const Ref<Node> bubble = Instantiate(message.roleIndex == kChildRole ? "MessageSend" : "MessageRecieve", column_);
  bubble->SetSize({bubble->Size().x, BubbleHeight(message.voText)});
  const AudioClip voice = LoadSoundOrWarn(message.voFileName);
  const float seconds =
      AudioManager::Instance()->PlaySoundEffectWithCallBack(voice, 1, 0, {this, &MessageView::OnVoiceEnd});
  // Typing takes 8 seconds for a voice of 10, so the text is complete before the next tap is
  // offered.
  TypeText(bubble->Get<NewMessageBox>()->messageText, message.voText, kTypingShare * seconds);
  ScrollToEnd();
  // Without a clip the audio manager never calls back, and the chat would stall here.
  if (!voice) OnVoiceEnd();
}

void MessageView::ScrollToEnd() {
  // Starts at minus the column's height, so that only what sticks out is left: 336 of bubbles in a
  // column of 300 gives 36.
  float overflow = -column_->Size().y;
  for (const Ref<Node> bubble : column_->Children()) {
    if (bubble->IsActiveSelf()) overflow += bubble->Size().y;
  }
  // Measured from the resting place rather than from where the column is now, so repeated scrolls
  // do not add up.
  if (overflow > 0) MoveAnchoredY(column_, columnRestY_ + overflow, 0.5f);
}

void MessageView::OnVoiceEnd() {
  if (currentMessageIndex == std::ssize(messageDatas)) {
    OnMessageFinished.Raise();
  } else {
    AwaitTap(true);
  }
}

}  // namespace tavi
