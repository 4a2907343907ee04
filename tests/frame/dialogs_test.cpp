/*
 * Drives the popups as a player would, with taps and waits, and checks what they report, say and
 * leave behind. The fixture supplies a canvas and three Messenger listeners that write the popup,
 * pause and resume events into one string. Callbacks add their answers to the same string, so a
 * comparison checks order and count together. Many waits are chosen to fall just before or after a
 * moment the popup must keep, so a change of its timing shows up here.
 */
#include "frame/popups/dialogs.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/motion/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "frame/audio/audio_manager.h"
#include "frame/popups/check_list_popup.h"
#include "frame/popups/common_popup.h"
#include "frame/popups/director.h"
#include "frame/popups/game_manager.h"
#include "frame/popups/story_board_popup.h"
#include "support/game_test.h"

namespace tavi {
namespace {

class DialogsTest : public GameTest {
 protected:
  DialogsTest() {
    Make("{name: Canvas, tag: Canvas, Canvas: {}}");
    Messenger::AddListener(GameManager::Instance().EVENT_POPUP, this, [this] { story += "popup "; });
    Messenger::AddListener(Director::EVENT_PAUSE, this, [this] { story += "pause "; });
    Messenger::AddListener(Director::EVENT_RESUME, this, [this] { story += "resume "; });
  }
  Callback<bool> NoteAnswer() {
    return {this, [this](bool yes) { story += yes ? "yes" : "no"; }};
  }

  // Grows for the whole test, so loops that show several popups must clear it at the start of each
  // round.
  std::string story;
};

TEST_F(DialogsTest, EachQuestionTakesOneAnswerAndGivesItLater) {
  const struct {
    std::function<Ref<YesNoDialog>()> create;
    const char *button, *answer, *question;
  } cases[] = {{ConfirmPopUpController::CreateAlert, "YesButton", "yes", "Vo/dialog/map"},
               {ConfirmPopUpController::CreateRestart, "NoButton", "no", "Vo/dialog/restart"},
               {AlertPopUpController::Create, "NoButton", "no", "Vo/dialog/go_on"},
               {CongratulationPopUpController::Create, "Mask", "yes", "Vo/dialog/well_done"}};
  for (const auto& [create, button, answer, question] : cases) {
    story.clear();
    SoundsPlayed().clear();
    const Ref<YesNoDialog> dialog = create();
    EXPECT_EQ(Pointer::TopHit({5, 5}), Named("Mask"));
    dialog->Show("", NoteAnswer());
    EXPECT_FALSE(dialog->txtInfo->GetText().empty());
    RunFor(1.3f);
    EXPECT_THAT(SoundsPlayed(), testing::Contains(question)) << "spoken for those who cannot read it";
    Tap(Named(button));
    // The first tap has already decided. Where the table expects "no", this later Yes must not
    // change the answer.
    Tap(Named("YesButton"));
    RunFor(1.1f);
    // The answer is held back while the popup closes: nothing at 1.1 s after the taps, and by 1.35
    // s first the resume and then the answer. Code run by the answer therefore finds the directors
    // resumed.
    EXPECT_EQ(story, "popup pause ");
    RunFor(0.25f);
    EXPECT_EQ(story, std::string("popup pause resume ") + answer);
    EXPECT_FALSE(dialog);
  }
}

TEST_F(DialogsTest, AQuestionLeftUnansweredIsAskedOnceMoreAndThenNudges) {
  DefineSound("Vo/dialog/map", 1);
  DefineSound("UI/nudge", 0.5f);
  const auto heard = [this](std::string_view sound) { return std::ranges::count(SoundsPlayed(), sound); };
  const Ref<YesNoDialog> dialog = ConfirmPopUpController::CreateAlert();
  dialog->Show("", NoteAnswer());
  RunFor(7);
  EXPECT_EQ(heard("Vo/dialog/map"), 1);
  // The repeat falls between 7 and 8 s after Show. From then on the nudge takes over, heard twice
  // by 22 s, and the answer ends it for good.
  RunFor(1);
  EXPECT_EQ(heard("Vo/dialog/map"), 2);
  RunFor(14);
  EXPECT_EQ(heard("UI/nudge"), 2);
  Tap(Named("YesButton"));
  RunFor(20);
  EXPECT_EQ(heard("UI/nudge"), 2);
}

TEST_F(DialogsTest, AQuestionBringsItsOwnWordsPictureAndVoice) {
  DefineSound("Vo/leave", 3);
  ConfirmPopUpController::CreateAlert()->Show("Leave?", {}, "pages/dialogs#quit", "Vo/leave");
  EXPECT_EQ(ConfirmPopUpController::instance->txtInfo->GetText(), "Leave?");
  EXPECT_EQ(ConfirmPopUpController::instance->picture->GetSprite(), Sprite::Find("pages/dialogs#quit"));
  EXPECT_FALSE(AlertPopUpController::instance);
  // A sounding voice is a child of the audio manager's node named after its path, so looking for
  // that name tells whether it still speaks.
  const auto speaks = [] {
    return std::ranges::any_of(AudioManager::Instance()->node()->Children(),
                               [](Ref<Node> sound) { return sound->name == "Vo/leave"; });
  };
  RunFor(1);
  EXPECT_TRUE(speaks());
  EXPECT_THAT(SoundsPlayed(), testing::Not(testing::Contains("Vo/dialog/map")));
  Tap(Named("YesButton"));
  Step();
  // The clip lasts 3 s and little more than 1 s has passed, so it is the answer that removed the
  // voice, not its end.
  EXPECT_FALSE(speaks()) << "an answer cuts the question short";
}

TEST_F(DialogsTest, ATipClosesOnce) {
  GameTipPopUpController::CreateAlert()->Show("Rub!", {this, [this] { story += "closed"; }});
  RunFor(0.6f);
  Tap(Named("CloseButton"));
  Tap(Named("CloseButton"));
  RunFor(0.5f);
  // Here the pause comes before the popup event, the reverse of the yes/no dialogs. The second tap
  // adds no second "closed".
  EXPECT_EQ(story, "pause popup resume closed");
  EXPECT_FALSE(GameTipPopUpController::instance);
}

TEST_F(DialogsTest, TheCommonPopupsHandDragsAgainAndAgain) {
  const auto popup = BasePopUp::Show<CommonPopup>("CommonPopup");
  RunFor(2);
  popup->ShowHandTip({-1, 0, 0}, {1, 0, 0}, 1);
  RunFor(1.3f);
  // The drag takes 1 s, and at 1.3 s the hand is at its goal. By 1.7 s it is back at the start for
  // the next round.
  EXPECT_NEAR(popup->handTip->Position().x, 1, 1e-3f);
  RunFor(0.4f);
  EXPECT_NEAR(popup->handTip->Position().x, -1, 1e-3f);
  popup->HideHandTip();
  popup->ShowClickTip({0, 1, 0});
  popup->PlayParticle({});
  EXPECT_FALSE(popup->handTip->IsActive());
  EXPECT_TRUE(popup->clickTip->IsActive() && popup->particle->IsPlaying());
}

TEST_F(DialogsTest, AStoryBoardClosesOnceByItselfOrByHand) {
  DefineSound("Vo/board", 10);
  for (const bool byHand : {false, true}) {
    story.clear();
    const auto board = StoryBoardPopup::ShowStoyBoard("comm/openBook.png", "none.png", "Vo/board", 1);
    // The voice is played as music, not as an effect, and may start some steps after the board is
    // shown, hence the wait.
    ASSERT_TRUE(RunUntil([] { return !!AudioManager::Instance()->GetMusicByPath("Vo/board"); }));
    EXPECT_TRUE(board->bg->texture && !board->txtInfo->IsEnabled());
    EXPECT_TRUE(Logged("none.png"));
    if (byHand) Tap(Named("CloseButton"));
    RunFor(byHand ? 1.6f : 2.6f);
    EXPECT_FALSE(board);
    // The voice would last 10 s, so its absence after at most a few seconds shows that the board
    // stops it on closing.
    EXPECT_FALSE(AudioManager::Instance()->GetMusicByPath("Vo/board"));
    EXPECT_EQ(story, "pause resume ");
    RunFor(1);
  }
}

TEST_F(DialogsTest, TheCheckListShowsItsBookWithNothingTicked) {
  const auto list = BasePopUp::Show<CheckListPopup>("CheckListPopup");
  RunFor(2);
  EXPECT_TRUE(list->bg->GetSprite());
  // An unticked step is hidden by a scale of 0.
  EXPECT_EQ(list->step5->node()->LocalScale().x, 0);
}

}  // namespace
}  // namespace tavi
