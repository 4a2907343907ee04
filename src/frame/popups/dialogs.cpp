/*
 * Creates dialogs from templates, shows them and takes their answer. Show pauses the game, dims
 * the page and grows the box; a press disables the component, which serves as the mark that the
 * dialog has been answered. The closing animation then ends by resuming the game, raising the
 * callback and destroying the node, in that order. A question also runs a routine beside this that
 * repeats it until it is answered.
 */
#include "frame/popups/dialogs.h"

#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/scene/loader.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/audio/audio_manager.h"
#include "frame/popups/director.h"
#include "frame/popups/game_manager.h"

namespace tavi {
namespace {

constexpr float kDimmed = 0.5f;
// Shared by the box, its sounds and the spoken question so that they start together, after the
// 0.25 s in which the backdrop dims.
constexpr float kBoxDelay = 0.5f;
/// The quiet after the question in which a child who has not answered is asked again, and then nudged.
constexpr float kAskAgainAfter = 6;

// The default canvas is looked up anew at each call, so it is the one present at that moment. The
// result is empty if the template cannot be made or its root lacks a T.
template <class T>
Ref<T> Make(std::string_view templateName, Ref<Node> canvas = Node::Root().Find("Canvas")) {
  const Ref<Node> root = Instantiate(templateName, canvas);
  if (!root) return {};
  root->SetLocalScale(1);
  root->SetLocalPosition({});
  return root->Get<T>();
}

}  // namespace

TAVI_COMPONENT(Dialog, Component) { TAVI_FIELDS(mask, container); }
TAVI_COMPONENT(YesNoDialog, Dialog) {
  TAVI_FIELDS(txtInfo, picture, voice);
  TAVI_METHODS(OnClickYES, OnClickNO);
}
TAVI_COMPONENT(ConfirmPopUpController, YesNoDialog) {}
TAVI_COMPONENT(AlertPopUpController, YesNoDialog) {}
TAVI_COMPONENT(CongratulationPopUpController, YesNoDialog) { TAVI_METHODS(OnClickScreen); }
TAVI_COMPONENT(GameTipPopUpController, Dialog) {
  TAVI_FIELDS(word);
  TAVI_METHODS(OnClickClose);
}

void Dialog::Created() {
  mask->color.a = 0;
  container->SetLocalScale(0);
}

void YesNoDialog::Show(std::string text, Callback<bool> callback, std::string_view pictureName, std::string voiceName) {
  if (!text.empty()) txtInfo->SetText(std::move(text));
  if (!voiceName.empty()) voice = std::move(voiceName);
  // A name that finds no sprite leaves the template's picture in place.
  if (const SpritePtr sprite = Sprite::Find(pictureName)) picture->SetSprite(sprite);
  Messenger::Dispatch(GameManager::EVENT_POPUP);
  Messenger::Dispatch(Director::EVENT_PAUSE);
  OnCallBack.Add(std::move(callback));
  Fade(mask, kDimmed, 0.25f);
  PlaySound("UI/pop_up_open", kBoxDelay);
  if (!voice.empty()) PlaySound(voice, kBoxDelay);
  container->SetLocalScale(0);
  Scale(container, 1, 0.7f).SetEase(Ease::OutQuart).SetDelay(kBoxDelay);
  Start(AskAgain());
}

// In real seconds: the question pauses the game.
Routine YesNoDialog::AskAgain() {
  // Without a voice the length counts as 0, and the first nudge comes 0.5 + 6 = 6.5 s after Show.
  const float question = voice.empty() ? 0 : AudioClip::Load(voice).Length();
  co_await RealSeconds(kBoxDelay + question);
  // With a question of 2 s, the voice comes again at 0.5 + 2 + 6 = 8.5 s, the first nudge at 8.5 +
  // 2 + 6 = 16.5 s, and further nudges every 6 s.
  for (int asked = 0; IsEnabled(); ++asked) {
    co_await RealSeconds(kAskAgainAfter);
    // The answer may have come during the wait, and nothing must be asked after it.
    if (!IsEnabled()) co_return;
    const bool again = asked == 0 && !voice.empty();
    PlaySound(again ? voice : "UI/nudge");
    if (again) co_await RealSeconds(question);
  }
}

void YesNoDialog::Answer(bool result) {
  // Only the first press counts; a second one during the closing animation would otherwise raise
  // the callback twice.
  if (!IsEnabled()) return;
  if (!voice.empty()) AudioManager::Instance()->StopSoundEffect(voice);  // The child has understood.
  PlaySound("UI/button_common");
  SetEnabled(false);
  for (const Ref<Button> button : AllInChildren<Button>()) button->SetEnabled(false);
  PlaySound("UI/pop_up_close", kBoxDelay);
  Scale(container, 0, 0.7f).SetEase(Ease::InQuart).SetDelay(kBoxDelay);
  // Ends at 1 + 0.3 = 1.3 s, after the box has gone at 0.5 + 0.7 = 1.2 s, so Finish can hang on
  // this tween.
  Fade(mask, 0, 0.3f).SetDelay(1).OnComplete(this, [this, result] { Finish(result); });
}

void YesNoDialog::Finish(bool result) {
  // Sent before the callback, so that a callback which opens another dialog has its pause come
  // after this resume and keep its effect.
  Messenger::Dispatch(Director::EVENT_RESUME);
  OnCallBack.Raise(result);
  OnCallBack.Clear();
  Destroy(node());
}

Ref<ConfirmPopUpController> ConfirmPopUpController::CreateAlert() {
  return Make<ConfirmPopUpController>("ConfirmPopUp");
}

Ref<ConfirmPopUpController> ConfirmPopUpController::CreateRestart() {
  return Make<ConfirmPopUpController>("RestartPopUp");
}

Ref<AlertPopUpController> AlertPopUpController::Create() { return Make<AlertPopUpController>("AlertPopUp"); }

Ref<CongratulationPopUpController> CongratulationPopUpController::Create() {
  return Make<CongratulationPopUpController>("CongratulationPopUp");
}

Ref<GameTipPopUpController> GameTipPopUpController::CreateAlert() {
  // Looks the canvas up by tag, where the other dialogs take the root's child of that name.
  return Make<GameTipPopUpController>("GameTipAlertPop", Node::FindByTag("Canvas"));
}

void GameTipPopUpController::Show(std::string tip, Callback<> callback) {
  Messenger::Dispatch(Director::EVENT_PAUSE);
  Messenger::Dispatch(GameManager::EVENT_POPUP);
  word->SetText(std::move(tip));
  Fade(mask, kDimmed, 0.25f);
  PlaySound("UI/pop_up_open");
  // Grows from the scale of 0 that Created has set.
  Scale(container, 1, 0.3f).SetEase(Ease::OutBack).SetDelay(0.2f);
  OnCallBack.Add(std::move(callback));
}

void GameTipPopUpController::OnClickClose() {
  if (!IsEnabled()) return;
  PlaySound("UI/button_common");
  SetEnabled(false);
  Fade(mask, 0, 0.25f);
  PlaySound("UI/pop_up_close");
  // The end hangs on the box, whose 0.3 s outlast the 0.25 s of the fade, so both are done when
  // the node is destroyed.
  Scale(container, 0, 0.3f).SetEase(Ease::InBack).OnComplete(this, [this] {
    Messenger::Dispatch(Director::EVENT_RESUME);
    OnCallBack.Raise();
    Destroy(node());
  });
}

}  // namespace tavi
