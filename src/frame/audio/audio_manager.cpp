/*
 * Plays effects and music on child nodes, one source each, and the background tune on a source of
 * its own node. Effects are destroyed by a timer set when they start. Music is also listed in
 * music_, where a destroyed source leaves an empty reference that lookups skip until StopMusicIf
 * erases the entry. A background change is a small state machine: nextTune_ being set means that a
 * fade is running, and Tick lowers the volume and then swaps the clip. Whatever ends a fade must
 * put tuneLevel_ back on the source.
 */
#include "frame/audio/audio_manager.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/timers.h"

namespace tavi {
namespace {

bool SoundIsOff() { return AudioListener::Volume() < 0.01f; }

/// How long a tune takes to fade out for the next: the mixer's volume changes once a step, in steps too small to hear.
constexpr float kTuneFade = 0.3f;

}  // namespace

TAVI_COMPONENT(AudioManager, Component) { TAVI_METHODS(Pause, Resume); }

AudioClip LoadSoundOrWarn(std::string_view path) {
  AudioClip clip = AudioClip::Load(path);
  if (!clip) Log::Warning("Sound not found: " + std::string(path));
  return clip;
}

void AudioManager::Installed() {
  background_ = Get<AudioSource>();
  if (!background_) {
    background_ = node()->Add<AudioSource>();
    background_->SetLoop(true);
  }
  Scenes::OnUnloaded().Add(this, [this] {
    // Music that does not loop is left to finish; FixedTick clears it away afterwards.
    StopMusicIf([](const Music& music) { return !music.dontDestroy && music.source->IsLooping(); });
  });
}

void AudioManager::FixedTick() {
  StopMusicIf([](const Music& music) { return !music.source->IsLooping() && !music.source->IsPlaying(); });
}

Ref<AudioSource> AudioManager::PlaySoundEffect(std::string_view path, float volume, float delay) {
  return SoundIsOff() ? nullptr : PlaySoundEffect(LoadSoundOrWarn(path), volume, delay);
}

Ref<AudioSource> AudioManager::PlaySoundEffect(const AudioClip& clip, float volume, float delay) {
  return !clip || SoundIsOff() ? nullptr : StartEffect(clip, volume, delay);
}

float AudioManager::PlaySoundEffectWithCallBack(std::string_view path, float volume, float delay, Callback<> callback) {
  return PlaySoundEffectWithCallBack(AudioClip::Load(path), volume, delay, std::move(callback));
}

float AudioManager::PlaySoundEffectWithCallBack(const AudioClip& clip, float volume, float delay, Callback<> callback) {
  if (!clip) return 0;
  // Goes past the sound switch on purpose, as callers wait for the callback even in silence.
  StartEffect(clip, volume, delay);
  // A clip of 2 seconds with a delay of 0.5 calls back after 2.5 seconds; a negative delay counts
  // as 0 here.
  CallLater(clip.Length() + std::max(delay, 0.f), std::move(callback));
  return clip.Length() + delay;
}

void AudioManager::RandomPlaySoundEffect(std::string_view path, float probability, float delay) {
  // With a probability of 0.3 the draws 0 to 29 play the sound. The comparison is strict, so a
  // probability of 0 never does.
  if (probability > static_cast<float>(Random::Range(0, 100)) / 100) PlaySoundEffect(path, 1, delay);
}

void AudioManager::StopSoundEffect(std::string_view path) {
  for (const Ref<Node> child : node()->Children()) {
    if (child->name.find(path) != std::string::npos && !child->Get<AudioSource>()->IsLooping()) {
      return DestroyNow(child);
    }
  }
}

std::string AudioManager::PlayMusic(std::string_view path, float volume, bool isLoop, bool dontDestroy) {
  // A source that has stopped but is still listed is started again under its old key. Only isLoop
  // is taken from this call; the volume and dontDestroy stay as they were first given.
  if (const Music* music = FindMusic(&Music::path, path)) {
    if (!music->source->IsPlaying()) {
      music->source->SetLoop(isLoop);
      music->source->Play();
    }
    return music->key;
  }
  std::string key = PlayMusic(AudioClip::Load(path), volume, isLoop, dontDestroy);
  // The clip overload has just appended its entry, so the last one is this music. An empty key
  // means that nothing was appended, and the last entry, if there is one, belongs to other music.
  if (!key.empty()) music_.back().path = path;
  return key;
}

std::string AudioManager::PlayMusic(const AudioClip& clip, float volume, bool isLoop, bool dontDestroy) {
  if (!clip) return {};
  std::string key = Random::Guid();
  const Ref<AudioSource> source = AddSource("Music_" + key, clip, volume);
  source->SetLoop(isLoop);
  source->Play();
  music_.push_back({key, {}, source, dontDestroy});
  return key;
}

void AudioManager::StopMusicByGUID(std::string_view key) { DestroyNow(GetMusicByGUID(key)); }

void AudioManager::StopMusicByPath(std::string_view path) { DestroyNow(GetMusicByPath(path)); }

Ref<AudioSource> AudioManager::GetMusicByGUID(std::string_view key) const {
  const Music* music = FindMusic(&Music::key, key);
  return music ? music->source : nullptr;
}

Ref<AudioSource> AudioManager::GetMusicByPath(std::string_view path) const {
  const Music* music = FindMusic(&Music::path, path);
  return music ? music->source : nullptr;
}

void AudioManager::PlayBgMusic(std::string_view path, bool isContinue) {
  PlayBgMusic(AudioClip::Load(path), isContinue);
}

void AudioManager::PlayBgMusic(const AudioClip& clip, bool isContinue) {
  if (!clip) return;
  // Asking for the tune that is now fading out calls off the change and brings back its volume.
  if (isContinue && background_->Clip() == clip && background_->IsPlaying()) return CancelTuneChange();
  if (!background_->IsPlaying()) {
    CancelTuneChange();
    background_->SetClip(clip);
    background_->Play();
    return;
  }
  // Only the first call of a fade notes the level, because by a second call the source's volume is
  // already lowered. A later call just replaces the waiting clip, and the fade runs on without
  // starting over.
  if (!nextTune_) {
    tuneLevel_ = background_->Volume();
    fadeLeft_ = kTuneFade;
  }
  nextTune_ = clip;
}

void AudioManager::StopBgMusic() {
  // Must come first, so that the source is left at its full level for the next tune rather than at
  // a half-faded one.
  CancelTuneChange();
  background_->Stop();
}

void AudioManager::SetBgMusicVolume(float volume) {
  // During a fade Tick sets the source's volume from tuneLevel_ on each step, so a volume set on
  // the source itself would be lost.
  if (nextTune_) {
    tuneLevel_ = volume;
  } else {
    background_->SetVolume(volume);
  }
}

void AudioManager::CancelTuneChange() {
  if (!nextTune_) return;
  nextTune_ = {};
  background_->SetVolume(tuneLevel_);
}

// In real steps, so that a tune changes even while the game stands still.
void AudioManager::Tick() {
  if (!nextTune_) return;
  fadeLeft_ -= Time::kStep;
  // With a level of 0.8 and 0.15 of the 0.3 seconds left, the volume is 0.4. The clamp keeps the
  // last step from going below zero.
  background_->SetVolume(tuneLevel_ * std::max(fadeLeft_, 0.f) / kTuneFade);
  if (fadeLeft_ > 0) return;
  // Emptying nextTune_ is what ends the fade.
  background_->SetClip(std::exchange(nextTune_, {}));
  background_->SetVolume(tuneLevel_);
  background_->Play();
}

float AudioManager::Volume() { return AudioListener::Volume(); }

void AudioManager::SetVolume(float volume) { AudioListener::SetVolume(volume); }

void AudioManager::StopAll(bool stopBgMusic) {
  for (const Ref<Node> child : node()->Children()) DestroyNow(child);
  if (stopBgMusic) StopBgMusic();
}

void AudioManager::Pause() {
  for (const Ref<Node> child : node()->Children()) child->Get<AudioSource>()->Pause();
}

void AudioManager::Resume() {
  for (const Ref<Node> child : node()->Children()) child->Get<AudioSource>()->Play();
}

Ref<AudioSource> AudioManager::AddSource(std::string name, const AudioClip& clip, float volume) {
  const Ref<AudioSource> source = Node::Create(std::move(name), node())->Add<AudioSource>();
  source->SetClip(clip);
  source->SetVolume(volume);
  return source;
}

Ref<AudioSource> AudioManager::StartEffect(const AudioClip& clip, float volume, float delay) {
  // The node bears the clip's name, which is what StopSoundEffect searches.
  const Ref<AudioSource> source = AddSource(clip.Name(), clip, volume);
  if (delay > 0) {
    source->PlayDelayed(delay);
  } else {
    source->Play();
  }
  // The delay is added to the lifetime, or a delayed sound would be cut off before its end.
  Destroy(source, clip.Length() + std::max(delay, 0.f));
  return source;
}

// The pointer leads into music_, so it holds only until an entry is added or erased.
const AudioManager::Music* AudioManager::FindMusic(std::string Music::* field, std::string_view value) const {
  const auto found =
      std::ranges::find_if(music_, [&](const Music& music) { return music.source && music.*field == value; });
  // Music started from a clip has an empty path, so an empty value must match nothing, or it would
  // find such an entry.
  return value.empty() || found == music_.end() ? nullptr : &*found;
}

void AudioManager::StopMusicIf(const std::function<bool(const Music&)>& unwanted) {
  for (const Music& music : music_) {
    if (music.source && unwanted(music)) DestroyNow(music.source);
  }
  // Erasing waits until the loop is over, as it would upset the iteration. It also drops entries
  // whose sources were destroyed elsewhere, such as by StopMusicByPath.
  std::erase_if(music_, [](const Music& music) { return !music.source; });
}

}  // namespace tavi
