#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/singleton.h"

namespace tavi {

/// The game's one sound service: effects, "music" (any longer sound that is stopped by key or path) and the background
/// channel. Effects and music play on child nodes, so they go on through a scene switch.
class AudioManager final : public Singleton<AudioManager> {
 public:
  /// While the sound is switched off these play nothing and give nothing.
  Ref<AudioSource> PlaySoundEffect(std::string_view path, float volume = 1, float delay = 0);
  Ref<AudioSource> PlaySoundEffect(const AudioClip& clip, float volume = 1, float delay = 0);
  /// Calls back when the sound's time is up, even if it is muted or stopped, and returns that time. A missing clip
  /// gives 0 and never calls back.
  float PlaySoundEffectWithCallBack(std::string_view path, float volume, float delay, Callback<> callback);
  float PlaySoundEffectWithCallBack(const AudioClip& clip, float volume, float delay, Callback<> callback);
  void RandomPlaySoundEffect(std::string_view path, float probability, float delay = 0);
  /// Stops the oldest sound that does not loop and has `path` in its name.
  void StopSoundEffect(std::string_view path);

  /// Gives the music's key, or "" for a missing clip. A path that still has a source is not started a second time.
  /// A loop without `dontDestroy` ends with its scene.
  std::string PlayMusic(std::string_view path, float volume = 1, bool isLoop = false, bool dontDestroy = false);
  std::string PlayMusic(const AudioClip& clip, float volume = 1, bool isLoop = false, bool dontDestroy = false);
  void StopMusicByGUID(std::string_view key);
  void StopMusicByPath(std::string_view path);
  Ref<AudioSource> GetMusicByGUID(std::string_view key) const;
  Ref<AudioSource> GetMusicByPath(std::string_view path) const;

  /// With `isContinue`, a tune that is already playing goes on. No clip changes nothing. A tune that plays fades out
  /// first, in a moment, as one cut off in mid-wave would click; the latest call in that moment is the one that counts.
  void PlayBgMusic(std::string_view path, bool isContinue = true);
  void PlayBgMusic(const AudioClip& clip, bool isContinue = true);
  void StopBgMusic();
  /// The level of the tune, also while one fades out for the next.
  float BgMusicVolume() const { return nextTune_ ? tuneLevel_ : background_->Volume(); }
  void SetBgMusicVolume(float volume);

  /// The game's sound switch.
  static float Volume();
  static void SetVolume(float volume);

  void StopAll(bool stopBgMusic = false);
  /// These leave the background channel alone.
  void Pause();
  void Resume();

 private:
  struct Music {
    std::string key;
    std::string path;  // Empty when it was started from a clip.
    Ref<AudioSource> source;
    bool dontDestroy = false;
  };

  void Installed() override;
  void FixedTick() override;
  /// Fades the tune that plays, and starts the next one once it is silent.
  void Tick() override;
  void CancelTuneChange();

  Ref<AudioSource> AddSource(std::string name, const AudioClip& clip, float volume);
  Ref<AudioSource> StartEffect(const AudioClip& clip, float volume, float delay);
  const Music* FindMusic(std::string Music::* field, std::string_view value) const;
  void StopMusicIf(const std::function<bool(const Music&)>& unwanted);

  Ref<AudioSource> background_;
  AudioClip nextTune_;   // Empty unless the tune is fading for it.
  float tuneLevel_ = 1;  // The tune's volume, while it fades.
  float fadeLeft_ = 0;   // Seconds.
  std::vector<Music> music_;
};

/// Loads a clip, with a warning when there is none of that path.
AudioClip LoadSoundOrWarn(std::string_view path);

/// The usual call: an effect at full volume.
inline void PlaySound(std::string_view path, float delay = 0) {
  AudioManager::Instance()->PlaySoundEffect(path, 1, delay);
}

/// Silences everything but the background music.
inline void StopSounds() { AudioManager::Instance()->StopAll(); }

}  // namespace tavi
