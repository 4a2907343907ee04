/*
 * Tells a story in captions. Display plays the opening sound, starts the captions as a routine of
 * their own and then brings in the skip button. The story ends when the captions run out, which
 * raises OnFinished, or through Skip, which stops the routines and raises OnSkiped. Each ending
 * clears the other event before it raises its own.
 */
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
  _maskImage = node()->Find("Mask");
  _textBGImage = node()->Find("TextBG");
  _nextDisplay = _textBGImage->Find("Display");
  _nextText = _textBGImage->InChildren<Text>();
  _btnSkip = node()->Find("SkipNextBtn");

  _textBGImage->SetActive(false);
  _btnSkip->SetLocalScale(0);
  _btnSkip->Get<UITouchScale>()->onTouchClick.AddOnce(this, &SummaryDisplayUI::OnClickSkip);
}

void SummaryDisplayUI::Show() {
  _maskImage->SetActive(true);
  Start(Display());
}

Routine SummaryDisplayUI::Display() {
  co_await Seconds(0.5f);
  PlaySound(startSoundPath);
  co_await Seconds(3);
  ShowText();
  co_await Seconds(1.5f);
  Scale(_btnSkip, 1, 1).SetEase(Ease::OutBack);
}

Routine SummaryDisplayUI::PlayCaptions() {
  while (soundIndex < displayStrings.size() && OnFinished.HasListeners()) co_await PlayNextCaption();
  AudioManager::Instance()->StopMusicByPath(typeSoundPath);
  OnSkiped.Clear();
  OnFinished.Raise();
}

Routine SummaryDisplayUI::PlayNextCaption() {
  _currentSoundName = soundPath + std::to_string(soundIndex + 1);
  Log::Info(_currentSoundName);
  const float length = AudioHelper::Instance()->PlaySoundEffect(_currentSoundName, 1, 0);
  if (soundIndex == 0) {
    _textBGImage->SetActive(true);
    AudioManager::Instance()->PlayMusic(typeSoundPath, 1, /*isLoop=*/true);
  }
  // A voice of 3 seconds is typed in 2.8, and the next caption follows after 3.8. The max keeps a
  // voice shorter than 0.2 seconds from giving a negative time.
  TypeText(_nextText, displayStrings[soundIndex++], std::max(0.f, length - 0.2f));
  // Relative, so each caption moves the strip one more picture to the left.
  MoveLocalX(_nextDisplay, -kPictureWidth, 0.7f).Relative();
  co_await Seconds(length + 0.8f);
}

void SummaryDisplayUI::OnClickSkip() {
  _btnSkip->SetActive(false);
  Skip();
}

void SummaryDisplayUI::Skip() {
  StopAllRoutines();
  AudioManager::Instance()->StopMusicByPath(typeSoundPath);
  // The name is empty until the first caption, when there is no voice to stop.
  if (!_currentSoundName.empty()) AudioManager::Instance()->StopSoundEffect(_currentSoundName);
  OnFinished.Clear();
  OnSkiped.Raise();
  OnSkiped.Clear();
}

}  // namespace tavi
