/*
 * Runs the title screen. Once the loading cover is gone, one routine plays the title animation,
 * then the logo, then the buttons, and the play button is enabled only at its end. The click
 * handlers lead on to the story page, a pop-up or a web address, and each tick checks the back
 * key.
 */
#include "pages/home/home_page_manager.h"

#include "bridge/ads/ads_manager.h"
#include "bridge/plugin_manager.h"
#include "bridge/web_address.h"
#include "engine/input/input.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/Bone2D/armature.h"
#include "frame/audio/audio_manager.h"
#include "frame/effects/ui_effect.h"
#include "frame/pages/loading.h"
#include "frame/pages/unlock_manager.h"
#include "frame/popups/base_pop_up.h"
#include "frame/popups/dialogs.h"
#include "levelframe/view/voice.h"

namespace tavi {

TAVI_COMPONENT(HomePageManager, GamePageManager) {
  TAVI_FIELDS(anim, logo, btnPlay, btnPrivacy, btnReset, btnRateUs, btnMore, androidPrivacyUrl);
  TAVI_METHODS(OnClickPlay, OnClickReset, OnClickRateus, OnClickPrivacy);
}

void HomePageManager::Init() {
  // Scale 0 keeps the button out of sight and disabling it keeps it from being used, until
  // ShowButtons has grown it to full size.
  btnPlay->node()->SetLocalScale(0);
  btnPlay->SetEnabled(false);
}

Routine HomePageManager::ShowAnim() {
  co_await ShowTitleScene();
  co_await ShowLogo();
  co_await ShowButtons();
}

Routine HomePageManager::ShowTitleScene() {
  anim->SetAnimation("1_startpage", /*loop=*/false);
  // The scene holds the skeleton at time scale 0, so without this the animation would stay on its
  // first frame and the wait below would pass over a still picture.
  anim->SetTimeScale(1);
  PlaySound("Vo/first_page", 1);
  PlaySound("Tool/magic", 1);
  // Waiting for the animation's own length lets the standby loop take over just as it ends.
  co_await Seconds(anim->FindAnimation("1_startpage")->length);
  anim->SetAnimation("2_standby", /*loop=*/true);
}

Routine HomePageManager::ShowLogo() {
  PlaySound("Vo/logo", 1.5f);
  logo->SetActive(true);
  const Ref<Bone2D::Armature> letters = logo->Child(0)->Get<Bone2D::Armature>();
  // The callback hands over from animation 0 to animation 1. The routine does not wait for it,
  // only for the fixed times below.
  letters->PlayAnimationByIndex(0, {letters, [letters] { letters->PlayAnimationByIndex(1); }});
  co_await EndOfFrame();
  co_await EndOfFrame();
  co_await Seconds(3.5f);
}

Routine HomePageManager::ShowButtons() {
  for (const Ref<UIEffect>& button : {btnPrivacy, btnReset, btnRateUs, btnMore}) button->show();
  co_await Seconds(1.5f);
  // Awaited, so that the endless pulse between 1 and 1.1 starts from full size and does not
  // compete with this tween for the button's scale.
  co_await Scale(btnPlay, 1, 0.5f).SetEase(Ease::OutBack);
  btnPlay->SetEnabled(true);
  Scale(btnPlay, 1.1f, 0.8f).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
  Start(Voice::RemindWhileStill("Vo/home/play", [] { return !SomethingIsInFront(); }));
}

void HomePageManager::OnClickPlay() {
  // Must come before the new sounds, or it would cut them off as well.
  AudioManager::Instance()->StopAll();
  PlaySound("Sounds/Home/play");
  PlaySound("Sounds/Home/change_1");
  btnPlay->InChildren<ParticleSystem>()->Play();
  Loading::Create("StoryPage", 1.2f);
  AdsManager::Instance()->ShowAds(AdType::AdTypeCrosspromoAds);
}

void HomePageManager::OnClickReset() {
  const Ref<ConfirmPopUpController> dialog = ConfirmPopUpController::CreateAlert();
  if (!dialog) return;
  // Only a yes resets the progress; a no leaves it as it is.
  const auto answered = [](bool yes) {
    if (yes) UnlockManager::instance().ResetMapLevel();
  };
  dialog->txtInfo->fontSize += 5;
  dialog->Show("Reset all progress?", {this, answered}, "pages/dialogs#reset", "Vo/home/reset");
}

void HomePageManager::OnClickRateus() { BasePopUp::Show("RateUsPopUp"); }

void HomePageManager::OnClickPrivacy() const { OpenWebAddress(androidPrivacyUrl); }

void HomePageManager::Tick() {
  // A press is ignored while a page is loading or a dialog is already up, so repeated presses do
  // not stack quit dialogs.
  if (Input::BackPressed() && !Loading::current && !ConfirmPopUpController::instance) AskToQuit();
}

void HomePageManager::AskToQuit() {
  const Ref<ConfirmPopUpController> dialog = ConfirmPopUpController::CreateAlert();
  if (!dialog) return;
  const auto answered = [](bool yes) {
    if (yes) PluginManager::Instance()->QuitGame();
  };
  dialog->Show("Are you sure you want to quit this game?", {this, answered}, "pages/dialogs#quit", "Vo/home/quit");
}

void HomePageManager::SetAnchorPosOffset(Ref<Node> element, Vec2 offset) {
  element->SetAnchoredPosition(element->AnchoredPosition() + offset);
}

void HomePageManager::preload() {
  if (preLoadTextures.empty()) return PreLoadComplete();
  Start(Preload(preLoadTextures, LoadEntry));
}

}  // namespace tavi
