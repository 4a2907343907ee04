/*
 * Checks spoken lines from the table they are written in to the bar and the chat that show them.
 * CSV::Decode splits the text, ReadVoiceData turns rows into lines, AudioHelper plays a voice and
 * shows its words, and BottomText types, pages and hides them. Skipping and hiding are sent as
 * Messenger events, so old timers may still be running when the next line starts. Several tests
 * therefore wait past the moment when such a timer would fire.
 */
#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/scene/loader.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/audio/audio_manager.h"
#include "frame/chat/message_view.h"
#include "frame/speech/audio_helper.h"
#include "frame/speech/bottom_text.h"
#include "frame/speech/sound_time_line_player.h"
#include "frame/util/csv.h"
#include "support/game_test.h"

namespace tavi {
namespace {

TEST(Csv, ReadsItsDialect) {
  // The less common rules: one blank line vanishes but two leave an empty row, a carriage return
  // stays in its field, text after a closing quote is joined on, a quote inside an unquoted field
  // is kept, and an unclosed one runs to the end.
  const std::pair<std::string_view, std::vector<CSV::Row>> cases[] = {
      {"", {}},
      {"a,b,c\n", {{"a", "b", "c"}}},
      {"a,", {{"a", ""}}},
      {"\n", {{""}}},
      {"a\n\nb", {{"a"}, {"b"}}},
      {"a\n\n\nb", {{"a"}, {""}, {"b"}}},
      {"a\r\nb", {{"a\r"}, {"b"}}},
      {"\"a,\n\"\"b\"c,d\"e", {{"a,\n\"bc", "d\"e"}}},
      {"\"open", {{"open"}}},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(CSV::Decode(text), rows) << text;
}

class SpeechTest : public GameTest {
 protected:
  SpeechTest() { DefineSound("Vo/line", 3); }

  Ref<BottomText> MakeBar(const std::string& settings = "{}") {
    const Ref<BottomText> bar = Make("{use: SubtitleBar, BottomText: " + settings + "}", canvas)->Get<BottomText>();
    Step();
    return bar;
  }
  // The counter is written when the line ends, perhaps many steps later, so it must live as long
  // as the test runs the game.
  float Speak(int& ends) {
    return AudioHelper::Instance()->PlaySoundEffectWithText("Vo/line", "Hello", true, {this, [&] { ++ends; }});
  }

  Ref<Node> canvas = Make("{name: Canvas, Canvas: {}}");
};

TEST_F(SpeechTest, ReadsADialogueTable) {
  // Nine columns after a header row. The last holds delay and path pairs, split first at
  // semicolons and then at commas. A row of nine empty fields is still a valid line.
  const auto lines =
      SoundTimeLinePlayer::Instance()->ReadVoiceData("head\nLeft,Tavi,0.5,Vo/a,Hi,1,2,pot,\"0.5,a;1,b\"\n,,,,,,,,\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].delay, 0.5f);
  EXPECT_EQ(lines[0].interaction, "pot");
  ASSERT_EQ(lines[0].soundEffects.size(), 2u);
  EXPECT_EQ(lines[0].soundEffects[1].path, "b");
  EXPECT_TRUE(lines[1].soundEffects.empty());
  EXPECT_EQ(SoundTimeLinePlayer::TimeLineScheduler(lines).timeLineQueue.front().role, "Tavi");
}

TEST_F(SpeechTest, ABadRowIsNamedWithItsTableAndSource) {
  Assets::EditIndex().texts["Level9/story"] = {"story-file", "content/level9/story.csv"};
  // One bad row discards the whole table, even the good row before it. The row number counts the
  // header as 1.
  EXPECT_TRUE(SoundTimeLinePlayer::ReadVoiceData("head\n,,,,,,,,\nshort,row", "Level9/story").empty());
  EXPECT_TRUE(Logged("bad line in the dialogue table \"Level9/story\" (content/level9/story.csv): row 3: short,row"));

  // A damaged table: what it quotes of the row comes out escaped.
  EXPECT_TRUE(
      SoundTimeLinePlayer::ReadVoiceData("head\nLeft,Tavi,0.\x01\xff\x1b[2J,Vo/a\r,Hi", "Level9/story").empty());
  // Control characters and invalid bytes are written as escapes, so a damaged table cannot break
  // up the log line or steer a terminal.
  EXPECT_TRUE(Logged("row 2: Left,Tavi,0.\\x01\\xff\\x1b[2J,Vo/a\\r,Hi"));
}

TEST_F(SpeechTest, ABadDialogueTableHasNoLines) {
  // Among these are a delay that is no number, a trailing semicolon in the effects, and two blank
  // lines, which CSV::Decode turns into a row with one field.
  for (const char* table : {"", "h\n,,,,,,,,\nshort,row", "h\n,,soon,,,,,,", "h\n,,,,,,,,\"1,a;\"", "h\n\n\n,,,,,,,,",
                            "header,only\n", "not what it should be\x01\xff\n"}) {
    EXPECT_TRUE(SoundTimeLinePlayer::ReadVoiceData(table).empty()) << table;
    EXPECT_TRUE(Logged("dialogue"));
  }
}

TEST_F(SpeechTest, ALineEndsAfterItsVoiceEvenWhenMuted) {
  const Ref<BottomText> bar = MakeBar();
  AudioManager::SetVolume(0);
  int ends = 0;
  EXPECT_EQ(Speak(ends), 3);
  // The voice lasts 3 s and the end follows shortly after it, between 3.2 and 3.4 s. By now all
  // five letters are visible.
  RunFor(3.2f);
  EXPECT_EQ(bar->bottomText->VisibleLength(), 5);
  EXPECT_EQ(ends, 0);
  RunFor(0.2f);
  EXPECT_EQ(ends, 1);

  AudioHelper::Instance()->PlaySoundEffectWithText("Vo/none", "", true, {this, [&] { ++ends; }});
  // With no clip to wait for, the callback comes within the call itself.
  EXPECT_EQ(ends, 2);
  EXPECT_TRUE(Logged("Sound not found: Vo/none"));
}

TEST_F(SpeechTest, ASkippedLinesTimerLeavesANewerPlayAlone) {
  int first = 0, second = 0;
  Speak(first);
  RunFor(1);
  Messenger::Dispatch(BottomText::EVENT_SKIP_TEXT);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(AudioManager::Instance()->node()->ChildCount(), 0);
  Speak(second);
  // Four seconds after the first line began, its own timer would have run out. It must not end the
  // second line, which is due a little later.
  RunFor(3);
  EXPECT_EQ(second, 0);
  RunFor(0.4f);
  EXPECT_EQ(first + second, 2);
}

TEST_F(SpeechTest, NextSkipsTheLineAndTheFollowingOneSurvivesTheHide) {
  const Ref<BottomText> bar = AudioHelper::Instance()->bottomText = MakeBar();
  EXPECT_FLOAT_EQ(bar->node()->AnchoredPosition().y, -250);
  int ends = 0;
  Speak(ends);
  bar->ShowNext();
  // Runs while the tap on Next is ending the old line. The hide that belongs to the old line must
  // not take this text away again.
  bar->OnNextClick.Add(this, [&] { bar->ShowText("Again", 1, false); });
  RunFor(1.2f);
  EXPECT_FLOAT_EQ(bar->headIcon->node()->AnchoredPosition().x, -150);
  Tap(Named("Next"));
  EXPECT_EQ(ends, 1);
  RunFor(1.5f);
  EXPECT_EQ(bar->bottomText->GetText(), "Again");
  EXPECT_FLOAT_EQ(bar->node()->AnchoredPosition().y, 50);
  // The third argument of ShowText picks the side of the head: true gave -150 above, false gives
  // 150.
  EXPECT_FLOAT_EQ(bar->headIcon->node()->AnchoredPosition().x, 150);
  EXPECT_FALSE(On<Image>("Next")->TakesHits());
}

TEST_F(SpeechTest, AnOfferedNextNudgesEverySixSecondsUntilItIsTaken) {
  DefineSound("UI/nudge", 0.5f);
  const Ref<BottomText> bar = MakeBar();
  const auto nudges = [this] { return std::ranges::count(SoundsPlayed(), "UI/nudge"); };
  bar->ShowText("Hello", 0.1f, true);
  bar->ShowNext();
  RunFor(5.5f);
  EXPECT_EQ(nudges(), 0);
  RunFor(13);
  // Offered at 0, so the nudges fall at 6, 12 and 18 s, within the 18.5 s run so far.
  EXPECT_EQ(nudges(), 3);
  Tap(Named("Next"));
  RunFor(20);
  EXPECT_EQ(nudges(), 3);
  EXPECT_FLOAT_EQ(On<Image>("Next")->node()->LocalScale().x, 0) << "a late hop does not bring it back";
}

TEST_F(SpeechTest, ALongTextIsPagedAndItsRestGoesWithIt) {
  const Ref<BottomText> bar = MakeBar("{appearAnimation: SCALE, autoShowNext: true}");
  const std::string text = std::string(130, 'a') + "b";
  // A page holds 130 characters. 1.31 s for 131 of them is 0.01 s each, so the first page takes
  // 1.3 s and is still up at 1.4. Next is held back until the last page.
  bar->ShowText(text, 1.31f);
  RunFor(1.4f);
  EXPECT_EQ(bar->bottomText->Length(), 130);
  EXPECT_FALSE(On<Image>("Next")->TakesHits());
  RunFor(0.5f);
  EXPECT_EQ(bar->bottomText->GetText(), "b");
  EXPECT_TRUE(On<Image>("Next")->TakesHits());

  bar->ShowText(text, 1);
  Messenger::Dispatch(BottomText::EVENT_HIDE_TIMELINE_TEXT);
  RunFor(0.3f);
  EXPECT_EQ(bar->content->LocalScale().x, 0);
  // The hidden text still had its "b" to come. That page must be dropped, or it would replace this
  // one during the wait.
  bar->ShowText("short", 0.5f);
  RunFor(3);
  EXPECT_EQ(bar->bottomText->GetText(), "short");
}

TEST_F(SpeechTest, TheChatGoesTapByTapAndScrollsWhenFull) {
  const Ref<MessageView> chat = Instantiate("ChatView", canvas)->Get<MessageView>();
  int finishes = 0;
  chat->OnMessageFinished.Add(this, [&] { ++finishes; });
  chat->StartMessage();
  const Ref<Node> column = Named("Content");
  const float restY = column->AnchoredPosition().y;
  for (int shown = 1; shown <= std::ssize(chat->messageDatas); ++shown) {
    ASSERT_TRUE(RunUntil([&] { return chat->handClickTip->IsActive(); }));
    Tap(Named("Mask"));
    // A second tap while the message is still under way must not bring in the next one.
    Tap(Named("Mask"));
    EXPECT_EQ(column->ChildCount(), shown);
  }
  RunFor(6);
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(chat->handClickTip->IsActive());
  EXPECT_EQ(column->Child(1)->name, "MessageSend");
  // The rows add up to 276 + 204 + 112 = 592, and the column has risen by what exceeds its own
  // height.
  EXPECT_NEAR(column->AnchoredPosition().y - restY, 3 * 92 + 2 * 102 + 112 - column->Size().y, 0.01f);
}

TEST_F(SpeechTest, TheChatPassesOverBadRowsAndMissingVoices) {
  // A bad row costs just itself here, unlike in the dialogue table: the first two are dropped and
  // the other two remain.
  DefineText("chat", "head\nx,Vo/line,Bad\n1,Vo/line\n1,Vo/none,Mute\n0,Vo/line,Last\n");
  const Ref<MessageView> chat = Make("{use: ChatView, MessageView: {messageCsv: chat}}", canvas)->Get<MessageView>();
  EXPECT_TRUE(Logged("bad message in the chat table \"chat\" (chat.yaml): row "));
  EXPECT_EQ(chat->messageDatas.size(), 2u);
  chat->StartMessage();
  Step(2);
  Tap(Named("Mask"));
  EXPECT_TRUE(Logged("Vo/none"));
  // A message whose voice is missing does not hold up the chat, so this tap already counts for the
  // next one.
  Tap(Named("Mask"));
  EXPECT_EQ(chat->currentMessageIndex, 2);
}

}  // namespace
}  // namespace tavi
