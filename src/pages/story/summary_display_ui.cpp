#include "pages/story/summary_display_ui.h"

#include "engine/core/log.h"
#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "frame/audio/audio_manager.h"
#include "frame/speech/audio_helper.h"
#include "frame/widgets/ui_touch_scale.h"

namespace tavi {
namespace {

constexpr float kPictureWidth = 768;

}  // namespace

TAVI_COMPONENT(SummaryDisplayUI, Component) { TAVI_FIELDS(startSoundPath, soundPath, typeSoundPath, displayStrings); }

void SummaryDisplayUI::Created() {
  mask_ = node()->Find("Mask");
  textBG_ = node()->Find("TextBG");
  strip_ = textBG_->Find("Display");
  caption_ = textBG_->InChildren<Text>();
  btnSkip_ = node()->Find("SkipNextBtn");

  textBG_->SetActive(false);
  btnSkip_->SetLocalScale(0);
  btnSkip_->Get<UITouchScale>()->onTouchClick.AddOnce(this, &SummaryDisplayUI::OnClickSkip);
}

void SummaryDisplayUI::Show() {
  mask_->SetActive(true);
  Start(Display());
}

Routine SummaryDisplayUI::Display() {
  co_await Seconds(0.5f);
  PlaySound(startSoundPath);
  co_await Seconds(3);
  ShowText();
  co_await Seconds(1.5f);
  Scale(btnSkip_, 1, 1).SetEase(Ease::OutBack);
}

Routine SummaryDisplayUI::PlayCaptions() {
  while (soundIndex_ < displayStrings.size() && OnFinished.HasListeners()) co_await PlayNextCaption();
  AudioManager::Instance()->StopMusicByPath(typeSoundPath);
  OnSkiped.Clear();
  OnFinished.Raise();
}

Routine SummaryDisplayUI::PlayNextCaption() {
  currentSoundName_ = soundPath + std::to_string(soundIndex_ + 1);
  Log::Info(currentSoundName_);
  const float length = AudioHelper::Instance()->PlaySoundEffect(currentSoundName_, 1, 0);
  if (soundIndex_ == 0) {
    textBG_->SetActive(true);
    AudioManager::Instance()->PlayMusic(typeSoundPath, 1, /*isLoop=*/true);
  }
  TypeText(caption_, displayStrings[soundIndex_++], std::max(0.f, length - 0.2f));
  MoveLocalX(strip_, -kPictureWidth, 0.7f).Relative();
  co_await Seconds(length + 0.8f);
}

void SummaryDisplayUI::OnClickSkip() {
  btnSkip_->SetActive(false);
  Skip();
}

void SummaryDisplayUI::Skip() {
  StopAllRoutines();
  AudioManager::Instance()->StopMusicByPath(typeSoundPath);
  if (!currentSoundName_.empty()) AudioManager::Instance()->StopSoundEffect(currentSoundName_);
  OnFinished.Clear();
  OnSkiped.Raise();
  OnSkiped.Clear();
}

}  // namespace tavi
