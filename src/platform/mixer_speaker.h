#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/host/speaker.h"

struct Mix_Chunk;

namespace tavi {

/// Decodes sounds whole, as the sound card would be given them, on a mixer of its own that plays into nothing. A sound
/// that cannot be read or decoded is logged as MixerSpeaker logs it. Each file is decoded once.
class SoundCheck {
 public:
  SoundCheck();
  SoundCheck(const SoundCheck&) = delete;
  SoundCheck& operator=(const SoundCheck&) = delete;
  ~SoundCheck();

  void Decode(const std::string& name, const Manifest::Sound& sound);

 private:
  bool open_ = false;
  std::set<std::string> decoded_;
};

/// The sound card. Without one, it does nothing.
class MixerSpeaker final : public Speaker {
 public:
  MixerSpeaker();
  MixerSpeaker(const MixerSpeaker&) = delete;
  MixerSpeaker& operator=(const MixerSpeaker&) = delete;
  ~MixerSpeaker() override;

  Playback Play(const std::string& name, const Manifest::Sound& sound, float volume, bool loop) override;
  void SetVolume(Playback playback, float volume) override;
  void SetPaused(Playback playback, bool paused) override;
  void Stop(Playback playback) override;
  void SetMasterVolume(float volume) override;
  /// Holds every sound. Afterwards, those that were paused stay so.
  void SetSuspended(bool suspended);

 private:
  static constexpr int kChannelCount = 32;

  struct Channel {
    Playback playback = 0;
    std::shared_ptr<Mix_Chunk> samples;
    bool paused = false;
  };
  struct Effect {
    std::string file;
    std::shared_ptr<Mix_Chunk> samples;
  };
  struct Stream;

  void PlayStreamed(const std::string& name, const Manifest::Sound& sound, float volume, bool loop);
  void PlayDecoded(const std::string& name, const Manifest::Sound& sound, float volume, bool loop);
  std::shared_ptr<Mix_Chunk> Decode(const std::string& name, const Manifest::Sound& sound);
  void FreeIdleChannels();
  /// -1 when it is on none.
  int ChannelOf(Playback playback) const;
  bool IsStreamed(Playback playback) const;

  bool open_ = false;
  Playback lastPlayback_ = 0;
  float masterVolume_ = 1;
  std::array<Channel, kChannelCount> channels_;
  std::unique_ptr<Stream> stream_;
  std::vector<Effect> effects_;  // The short ones played last, oldest first: a step repeats its sounds.
};

}  // namespace tavi
