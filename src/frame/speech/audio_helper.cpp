/*
 * Plays voice lines and keeps a pending entry for a line until its voice ends, it is skipped or a
 * new line of the same path replaces it. PlaySoundEffectWithText queues the entry, starts the clip
 * and hands the subtitle on. OnVoiceEnd, Skip and ExcuteCallBack look the entry up in different
 * ways but all end in Finish, which erases it, so a callback runs at most once.
 */
#include "frame/speech/audio_helper.h"

#include <algorithm>

#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"
#include "frame/speech/bottom_text.h"

namespace tavi {
namespace {

constexpr float kVoiceDelay = 0.3f;
constexpr float kSubtitleLead = 0.2f;  // The typing takes this much less than the voice.

}  // namespace

TAVI_COMPONENT(AudioHelper, Component) {
  TAVI_FIELDS(bottomText);
  TAVI_METHODS(Skip);
}

void AudioHelper::Enabled() { Messenger::AddListener(BottomText::EVENT_SKIP_TEXT, this, &AudioHelper::Skip); }

void AudioHelper::Disabled() { Messenger::RemoveListener(BottomText::EVENT_SKIP_TEXT, this); }

float AudioHelper::PlaySoundEffect(std::string_view path, float volume, float delay) {
  const AudioClip clip = LoadSoundOrWarn(path);
  AudioManager::Instance()->PlaySoundEffect(clip, volume, delay);
  return clip.Length();
}

float AudioHelper::PlaySoundEffectWithText(std::string path, std::string text, bool dirRight, Callback<> callback) {
  const AudioClip clip = LoadSoundOrWarn(path);
  if (!clip) {
    callback();
    return 0;
  }
  const int play = ++plays_;
  // The replaced line's callback is dropped without being run; when its voice ends, its number
  // matches no entry and Finish does nothing.
  std::erase_if(pending_, [&](const Line& line) { return line.path == path; });
  pending_.push_back({std::move(path), std::move(callback), play});
  AudioManager::Instance()->PlaySoundEffectWithCallBack(clip, 1, kVoiceDelay,
                                                        {this, [this, play] { OnVoiceEnd(play); }});

  // A 3 s clip gives 2.8 s of typing.
  const float typingTime = clip.Length() - kSubtitleLead;
  if (!bottomText) {
    Messenger::Dispatch(BottomText::EVENT_SHOW_TIMELINE_TEXT, text, typingTime);
  } else if (!text.empty()) {
    bottomText->ShowText(std::move(text), typingTime, dirRight);
  }
  return clip.Length();
}

void AudioHelper::ExcuteCallBack(std::string_view path) { Finish(std::ranges::find(pending_, path, &Line::path)); }

void AudioHelper::OnVoiceEnd(int play) { Finish(std::ranges::find(pending_, play, &Line::play)); }

void AudioHelper::Skip() {
  if (pending_.empty()) return;
  // Copied first, because Finish erases the entry that holds it.
  const std::string path = pending_.front().path;
  Finish(pending_.begin());
  AudioManager::Instance()->StopSoundEffect(path);
}

void AudioHelper::Finish(std::vector<Line>::iterator line) {
  if (line == pending_.end()) return;
  // Moved out and erased before the call, since the callback may queue another line and so
  // invalidate the iterator.
  const Callback<> callback = std::move(line->callback);
  pending_.erase(line);
  callback();
}

}  // namespace tavi
