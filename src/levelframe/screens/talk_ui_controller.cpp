/*
 * Shows the bubbles of two speakers in turn. Show sets up the parts and loads the picture, and the
 * load's callback runs Grow, which starts the tweens and the voice. SideOf turns a speaker into
 * nodes, positions and a mirror sign, so Show and Grow need no left and right cases.
 * `m_currPersion` decides between a full entrance and a mere change of picture and voice; Reset
 * and Hide clear it. The enabled flag guards the next button: a click takes it away, and Reset or
 * the holder gives it back.
 */
#include "levelframe/screens/talk_ui_controller.h"

#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "frame/audio/audio_manager.h"
#include "frame/resources/preload.h"

namespace tavi {
namespace {

constexpr float kPlateOut = 600, kPlateIn = 307;
constexpr float kIconOut = 480, kIconIn = 238, kIconGone = 580;

void SetAnchoredX(Ref<Node> node, float x) { node->SetAnchoredPosition({x, node->AnchoredPosition().y}); }

}  // namespace

TAVI_COMPONENT(TalkUIController, Component) {
  TAVI_FIELDS(leftBg, rightBg, leftTxt, rightTxt, leftIcon, rightIcon, btnNext);
  TAVI_METHODS(ShowNextBtn, OnClickNext, Hide, StopSound, Reset);
}

void TalkUIController::Created() {
  // Read before ShowNextBtn first sets the scale to 0, as the button grows back to this value.
  m_btnNextSc = btnNext->LocalScale().x;
  Reset();
}

void TalkUIController::Reset() {
  SetEnabled(true);
  for (const Ref<Node> part : {leftBg, rightBg, leftTxt, rightTxt, leftIcon, rightIcon, btnNext}) {
    // A tween left running would go on moving a part that Show is about to place again.
    KillTweens(part);
    part->SetActive(false);
  }
  m_currPersion = Person::None;
}

void TalkUIController::ShowLeft(std::string infoUrl, std::string soundUrl, bool showIcon) {
  Show(Person::Left, std::move(infoUrl), std::move(soundUrl), showIcon);
}

void TalkUIController::ShowRight(std::string infoUrl, std::string soundUrl, bool showIcon) {
  Show(Person::Right, std::move(infoUrl), std::move(soundUrl), showIcon);
}

TalkUIController::Side TalkUIController::SideOf(Person person) const {
  // The left speaker's plate is on the right, and the other way round.
  if (person == Person::Left) return {leftBg, rightTxt, leftIcon, kPlateOut, kPlateIn, -kIconOut, -kIconIn, 1};
  // For the right speaker the plate slides from -600 to -307 and the portrait from 480 to 238; the
  // left speaker gets the same numbers with the signs turned.
  return {rightBg, leftTxt, rightIcon, -kPlateOut, -kPlateIn, kIconOut, kIconIn, -1};
}

void TalkUIController::Show(Person person, std::string infoUrl, std::string soundUrl, bool showIcon) {
  m_currentSound = soundUrl;
  const bool newSpeaker = m_currPersion != person;
  // Clears the other speaker's parts. For the same speaker nothing is moved back, so Grow's tweens
  // start from where the parts already are.
  if (newSpeaker) Reset();
  const Side side = SideOf(person);
  side.bubble->SetActive(true);
  side.plate->SetActive(true);
  if (showIcon) side.icon->SetActive(true);
  if (newSpeaker) {
    side.bubble->SetLocalScale(0);
    SetAnchoredX(side.plate, side.plateFrom);
    if (showIcon) SetAnchoredX(side.icon, side.iconFrom);
    AudioManager::Instance()->PlaySoundEffect("UI/pop_up_open");
  }
  // A new speaker's bubble stays at scale 0 until this runs, so it does not grow around the old
  // picture.
  const Callback<TexturePtr> grow(
      this, [this, side, showIcon, soundUrl](const TexturePtr&) { Grow(side, showIcon, soundUrl); });
  Start(LoadSpriteAndReplace(std::move(infoUrl), side.bubble->Child(0)->Get<Image>(), grow));
  m_currPersion = person;
}

void TalkUIController::Grow(Side side, bool showIcon, std::string soundUrl) {
  KillTweens(side.bubble);
  Scale(side.bubble, {side.mirror, 1, 1}, 0.5f).SetEase(Ease::OutBack);
  KillTweens(side.plate);
  // The delay equals the bubble's growing time, so plate and portrait start at 0.5 s and arrive at
  // 0.8 s.
  MoveAnchoredX(side.plate, side.plateTo, 0.3f).SetDelay(0.5f).SetEase(Ease::OutBack);
  if (showIcon) {
    KillTweens(side.icon);
    MoveAnchoredX(side.icon, side.iconTo, 0.3f).SetDelay(0.5f).SetEase(Ease::OutBack);
  }
  if (!soundUrl.empty()) AudioManager::Instance()->PlayMusic(soundUrl, 1, false, false);
}

Routine TalkUIController::LoadSpriteAndReplace(std::string url, Ref<Image> image, Callback<TexturePtr> callBack) {
  return ImageOwner::LoadSpriteAndReplace(std::move(url), image, std::move(callBack));
}

void TalkUIController::ShowNextBtn() {
  btnNext->SetActive(true);
  btnNext->SetLocalScale(0);
  KillTweens(btnNext);
  const Sequence pulse(btnNext);
  // The endless pulse starts after the button has grown in. With an own scale of 0.5 it swings
  // between 0.5 and 0.6.
  pulse.Then(Scale(btnNext, m_btnNextSc, 0.5f).SetEase(Ease::OutBack)).Call(this, [this] {
    Scale(btnNext, 1.2f * m_btnNextSc, 1).SetLoops(kForever, Loop::Yoyo);
  });
}

void TalkUIController::OnClickNext() {
  if (!IsEnabled()) return;
  KillTweens(btnNext);
  btnNext->SetActive(false);
  // Taken out, and the view disabled, before the call, so that a callback which sets a new
  // `onNext` and enables the view again does not have that undone here.
  const Callback<> next = std::move(onNext);
  onNext = {};
  SetEnabled(false);
  next();
}

void TalkUIController::Hide() {
  SetEnabled(false);
  const auto slideOut = [](Ref<Node> part, float x) {
    if (!part->IsActiveSelf()) return;
    KillTweens(part);
    MoveAnchoredX(part, x, 0.3f).SetEase(Ease::InBack).OnComplete(part, [part] { part->SetActive(false); });
  };
  slideOut(rightTxt, kPlateOut);
  slideOut(leftTxt, -kPlateOut);
  slideOut(rightIcon, kIconGone);
  slideOut(leftIcon, -kIconGone);
  for (const Ref<Node> bubble : {leftBg, rightBg}) {
    if (!bubble->IsActiveSelf()) continue;
    AudioManager::Instance()->PlaySoundEffect("UI/pop_up_close");
    KillTweens(bubble);
    // The bubble stays active at scale 0. The next Show finds no current speaker, and its Reset
    // switches the bubble off.
    Scale(bubble, 0, 0.5f).SetEase(Ease::InBack);
  }
  m_currPersion = Person::None;
}

void TalkUIController::StopSound() {
  if (!m_currentSound.empty()) AudioManager::Instance()->StopMusicByPath(m_currentSound);
}

}  // namespace tavi
