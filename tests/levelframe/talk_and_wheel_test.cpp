/*
 * Drives the talk view, the talk and chat popups and the prize wheel with taps and game time, on
 * layouts written as text templates. The talk view is tried alone first and then inside a popup,
 * which shows one bubble after another, waits for a tap after each voice and closes when the last
 * is done. Tests wait for a state with RunUntil where they can, and use fixed waits where a
 * movement's timing is itself checked. A popup's reference turns false once it has closed and
 * gone.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "frame/audio/audio_manager.h"
#include "levelframe/screens/chat_popup.h"
#include "levelframe/screens/finish_reward_pop_up.h"
#include "levelframe/screens/talk_popup.h"
#include "levelframe/screens/talk_ui_controller.h"
#include "support/game_test.h"

namespace tavi {
namespace {

using testing::Contains;

// The right picture is mirrored because the right bubble itself grows to an x scale of -1: the two
// cancel, and the picture shows the right way round. Both texts start at x 0, so a slide can be
// seen in their final x.
constexpr std::string_view kTalkView = R"(
space: canvas
TalkUIController: {leftBg: L, rightBg: R, leftTxt: LT, rightTxt: RT, leftIcon: LI, rightIcon: RI, btnNext: Next}
children:
  - {name: L, children: [{name: Picture, Image: {}}]}
  - {name: R, children: [{name: Picture, scale: [-1, 1, 1], Image: {}}]}
  - {name: LT, anchored: [0, 100]}
  - {name: RT, anchored: [0, 100]}
  - {name: LI}
  - {name: RI}
  - {name: Next, use: PictureButton, sprite: ui/buttons#cross, scale: 0.8, Button: {onClick: TalkUIController.OnClickNext}}
)";

class TalkTest : public GameTest {
 protected:
  TalkTest() {
    Make("{name: Canvas, tag: Canvas, Canvas: {}}");
    DefineSound("Vo/hello", 1);
    DefineSound("Vo/again", 1);
    DefineSound("Vo/answer", 1);
  }
  // Counts since the test began, so the expected number rises by one with each fresh opening.
  static int Opened(const std::vector<std::string>& sounds) {
    return static_cast<int>(std::ranges::count(sounds, "UI/pop_up_open"));
  }
};

TEST_F(TalkTest, ANewSpeakerStartsAfreshAndTheSameOneOnlySwapsHerPicture) {
  const Ref<TalkUIController> talk = Make(kTalkView, Named("Canvas"))->Get<TalkUIController>();
  talk->ShowLeft("comm/openBook.png", "Vo/hello", false);
  RunFor(1);
  EXPECT_EQ(talk->leftBg->LocalScale(), Vec3(1));
  // The sides cross over: ShowLeft slides rightTxt out to 307, and ShowRight slides leftTxt to
  // -307. The height of 100 from the layout is kept.
  EXPECT_NEAR(talk->rightTxt->AnchoredPosition().x, 307, 0.5f);
  EXPECT_NEAR(talk->rightTxt->AnchoredPosition().y, 100, 0.5f);
  EXPECT_FALSE(talk->leftIcon->IsActiveSelf());
  EXPECT_TRUE(talk->leftBg->Child(0)->Get<Image>()->GetSprite());
  EXPECT_TRUE(AudioManager::Instance()->GetMusicByPath("Vo/hello"));

  // The same side speaks again, so there is no second opening sound. The last argument, now true,
  // brings in the icon.
  talk->ShowLeft("comm/openBook.png", "Vo/again", true);
  RunFor(1);
  EXPECT_EQ(Opened(SoundsPlayed()), 1);
  EXPECT_NEAR(talk->leftIcon->AnchoredPosition().x, -238, 0.5f);

  talk->ShowRight("missing.png", "Vo/answer", true);
  // Checked before time runs on: the other side's bubble goes at once, not by a fade.
  EXPECT_FALSE(talk->leftBg->IsActiveSelf());
  RunFor(1);
  EXPECT_EQ(Opened(SoundsPlayed()), 2);
  EXPECT_EQ(talk->rightBg->LocalScale(), Vec3(-1, 1, 1));  // a failed picture grows all the same
  EXPECT_FALSE(talk->rightBg->Child(0)->Get<Image>()->GetSprite());
  EXPECT_NEAR(talk->leftTxt->AnchoredPosition().x, -307, 0.5f);
  EXPECT_NEAR(talk->rightIcon->AnchoredPosition().x, 238, 0.5f);

  talk->StopSound();
  EXPECT_FALSE(AudioManager::Instance()->GetMusicByPath("Vo/answer"));
  talk->Hide();
  RunFor(0.6f);
  EXPECT_FALSE(talk->leftTxt->IsActiveSelf());
  // Hide shrinks the bubble and leaves its node active, so its scale has to be checked.
  EXPECT_TRUE(talk->rightBg->IsActiveSelf());
  EXPECT_EQ(talk->rightBg->LocalScale(), Vec3(0));
  talk->ShowRight("comm/openBook.png", "", false);  // after Hide, the same speaker is new again
  EXPECT_EQ(Opened(SoundsPlayed()), 3);
}

TEST_F(TalkTest, TheNextButtonPulsesAndAnswersOnceUntilTheViewIsEnabledAgain) {
  const Ref<TalkUIController> talk = Make(kTalkView, Named("Canvas"))->Get<TalkUIController>();
  int nexts = 0;
  talk->onNext = {this, [&nexts] { ++nexts; }};
  talk->ShowNextBtn();
  RunFor(0.5f);
  EXPECT_NEAR(talk->btnNext->LocalScale().x, 0.8f, 0.01f);
  RunFor(1);
  // The pulse goes from the button's own scale of 0.8 up to 0.96, which is 1.2 times as large.
  EXPECT_NEAR(talk->btnNext->LocalScale().x, 0.96f, 0.01f);
  Tap(talk->btnNext);
  EXPECT_EQ(nexts, 1);
  EXPECT_FALSE(talk->IsEnabled() || talk->btnNext->IsActiveSelf());
  // The callback is set again so that the click below is ignored because the view is disabled, not
  // because there is nothing to call.
  talk->onNext = {this, [&nexts] { ++nexts; }};
  talk->OnClickNext();
  EXPECT_EQ(nexts, 1);
}

TEST_F(TalkTest, TheTalkScreenWaitsForATapAfterEachVoiceAndClosesAfterTheLast) {
  DefineTemplate("Chatter", R"(
use: MiniGameFrame
TalkPopup:
  talk: Container/bottom/Talk
  nextLine: hello
  bubbles: [{picture: comm/openBook.png, voice: Vo/hello}, {picture: comm/openBook.png, voice: Vo/answer, right: true}]
children:
  - {name: Container/bottom, children: [{name: Talk, use: TalkFrame}]}
)");
  // The Chatter template refers to TalkFrame, so both must be defined before the popup is shown.
  DefineTemplate("TalkFrame", kTalkView);
  const Ref<TalkPopup> popup = BasePopUp::Show<TalkPopup>("Chatter");
  const Ref<TalkUIController> talk = popup->talk;
  ASSERT_TRUE(RunUntil([&] { return talk->btnNext->IsActive(); }, 5));
  RunFor(0.6f);
  EXPECT_TRUE(popup->handClickTip->IsActive());
  EXPECT_THAT(SoundsPlayed(), Contains("Vo/hello"));
  Tap(talk->btnNext);
  // A second tap on the same button must not pass over the next bubble or win the game.
  Tap(talk->btnNext);
  EXPECT_FALSE(popup->IsWon());
  ASSERT_TRUE(RunUntil([&] { return talk->btnNext->IsActive(); }, 5));
  RunFor(0.6f);
  EXPECT_TRUE(talk->rightBg->IsActiveSelf());
  Tap(talk->btnNext);
  EXPECT_TRUE(RunUntil([&] { return popup->IsWon(); }, 3));
  EXPECT_TRUE(RunUntil([&] { return !popup; }, 4));
}

TEST_F(TalkTest, ClosingTheTalkStopsItsVoice) {
  // Far longer than the wait of up to 5 seconds below, so the voice cannot have ended by itself
  // when the popup is closed.
  DefineSound("Vo/long", 20);
  DefineTemplate("TalkFrame", kTalkView);
  DefineTemplate("Chatter", R"(
use: MiniGameFrame
TalkPopup: {talk: Container/bottom/Talk, bubbles: [{picture: comm/openBook.png, voice: Vo/long}]}
children: [{name: Container/bottom, children: [{name: Talk, use: TalkFrame}]}]
)");
  const Ref<TalkPopup> popup = BasePopUp::Show<TalkPopup>("Chatter");
  ASSERT_TRUE(RunUntil([] { return !!AudioManager::Instance()->GetMusicByPath("Vo/long"); }, 5));
  Tap(popup->node()->Find("Container/CloseBtn"));
  EXPECT_FALSE(AudioManager::Instance()->GetMusicByPath("Vo/long"));
}

TEST_F(TalkTest, TheChatScreenSpeaksAMessageAtEachTapAndClosesAfterTheLast) {
  DefineText("chat", "role,voice,text\n2,Vo/hello,Hello!\n1,Vo/answer,Hello to you!\n");
  DefineTemplate("Phone", R"(
use: MiniGameFrame
ChatPopup: {chat: Container/bottom/Chat, tapLine: again}
children: [{name: Container/bottom, children: [{name: Chat, use: ChatView, MessageView: {messageCsv: chat}}]}]
)");
  const Ref<ChatPopup> popup = BasePopUp::Show<ChatPopup>("Phone");
  const Ref<Node> tapArea = popup->chat->node()->Find("Mask");
  // One round for each row of the table. The hand shows that the chat is ready for a tap; a tap
  // made sooner might not count.
  for (int message = 0; message < 2; ++message) {
    ASSERT_TRUE(RunUntil([&] { return popup->chat->handClickTip->IsActive(); }, 5));
    EXPECT_FALSE(popup->IsWon());
    Tap(tapArea);
  }
  // No message uses this voice, so it comes from the popup's tapLine.
  EXPECT_THAT(SoundsPlayed(), Contains("Vo/again"));
  EXPECT_TRUE(RunUntil([&] { return popup->IsWon(); }, 3));
  EXPECT_TRUE(RunUntil([&] { return !popup; }, 4));
}

class WheelTest : public GameTest {
 protected:
  WheelTest() {
    Make("{name: Canvas, tag: Canvas, Canvas: {}}");
    // The prizes are named by their index, so the one that was won can still be recognised after
    // it has left the wheel.
    DefineTemplate("Wheel", R"(
use: PopupFrame
FinishRewardPopUp:
  {mask: Mask, container: Container, animDisables: [Container/Content/Spin], btnSpin: Container/Content/Spin, spinContent: Container/Content/Wheel,
   content: Container/Content/Wheel/Prizes, finishMask: Container/Content/Finish, lightImage: Container/Content/Light,
   particles: [Container/Content/Stars], hand: Container/Content/Hand, closeBtn: Container/CloseBtn,
   prizeLine: Vo/wheel_prize}
children:
  - {name: Container/CloseBtn, use: PictureButton, sprite: ui/buttons#cross, position: [312, 504], Button: {onClick: BasePopUp.Close}}
  - name: Container/Content
    children:
      - name: Wheel
        Image: {}
        children: [{name: Prizes, children: [{name: "0"}, {name: "1"}, {name: "2"}, {name: "3"}, {name: "4"}]}]
      - {name: Spin, use: PictureButton, sprite: ui/buttons#cross, Image: {hit: false}, Button: {onClick: FinishRewardPopUp.OnClickSpin}}
      - {name: Finish, active: false}
      - {name: Light, position: [0, 300]}
      - {name: Stars, ParticleSystem: {loop: true}}
      - {name: Hand, active: false}
)");
  }
};

TEST_F(WheelTest, TheWheelStopsOnThePrizeDrawnWhichFliesToTheLightAndTheSpinIsOnce) {
  // The prize is drawn afresh in each round, so several rounds try more than one stopping place.
  for (int round = 0; round < 5; ++round) {
    const Ref<FinishRewardPopUp> wheel = BasePopUp::Show<FinishRewardPopUp>("Wheel");
    ASSERT_TRUE(RunUntil([&] { return wheel->btnSpin->TakesHits(); }, 3));
    Tap(wheel->btnSpin->node());
    // The draw is made at the tap, before the wheel has turned, so the prize can be read here.
    const int prize = wheel->_rewardIndex;
    ASSERT_TRUE(prize >= 0 && prize < 5);
    EXPECT_FALSE(wheel->btnSpin->TakesHits());
    // Just before the wheel comes to rest; the angle is read 0.2 seconds later, at about 8.1.
    RunFor(7.9f);
    EXPECT_TRUE(wheel->particles[0]->IsPlaying());
    RunFor(0.2f);
    // Six whole turns clockwise, and 60 degrees for each prize.
    const float turned = wheel->spinContent->node()->LocalAngles().z;
    // The remainder drops whole turns and lies near 0 on either side, so the form of the angle
    // does not matter. For prize 2 the wheel stands at -120 or 240, and adding 120 gives 0 or 360,
    // both with remainder 0.
    EXPECT_NEAR(std::remainder(turned + 60.f * static_cast<float>(prize), 360.f), 0, 0.1f) << turned;
    RunFor(1.6f);
    EXPECT_TRUE(wheel->finishMask->IsActive());
    // The prize itself is moved under the finish mask, so its name still tells which one it is.
    const Ref<Node> won = wheel->finishMask->Child(0);
    EXPECT_EQ(won->name, std::to_string(prize));
    EXPECT_NEAR(won->Position().y, wheel->lightImage->Position().y, 1e-3f);
    EXPECT_TRUE(wheel->IsOver());
    EXPECT_TRUE(wheel->particles[0]->IsPlaying());  // nothing stops them before the close
    // What is left is said, and shown on the cross.
    EXPECT_TRUE(wheel->hand->IsActive());
    EXPECT_LT(glm::distance(wheel->hand->Position(), wheel->closeBtn->Position()), 1e-3f);
    EXPECT_LT(wheel->hand->LocalScale().x, 0) << "the hand reaches for the corner from off the edge";
    EXPECT_THAT(SoundsPlayed(), testing::Contains("Vo/wheel_prize"));
    // Without this, the next round would find this round's prize line in the list and pass without
    // hearing its own.
    SoundsPlayed().clear();
    // The hand now lies over the cross, and the tap has to go through it.
    Tap(wheel->closeBtn);
    EXPECT_TRUE(RunUntil([&] { return !wheel; }, 2)) << "the hand stood in the cross's way";
  }
}

}  // namespace
}  // namespace tavi
