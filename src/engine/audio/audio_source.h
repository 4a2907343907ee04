#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/node.h"

namespace tavi {

/// Plays a clip. Its state follows the step clock and never the speaker. A sound under way goes on at time scale 0.
/// Disabling the source or its node stops it, and it does not start while it is off.
class AudioSource final : public Component {
 public:
  /// Plays whenever it is enabled.
  bool playOnEnable = false;

  const AudioClip& Clip() const { return clip_; }
  /// Stops the source, even when the clip is the same.
  void SetClip(AudioClip clip);
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool IsLooping() const { return loop_; }
  /// Switched off in mid-play, the present round is the last.
  void SetLoop(bool loop);

  /// Continues a paused source and leaves a playing one alone.
  void Play();
  /// Starts afresh after some game seconds, and counts as playing meanwhile.
  void PlayDelayed(float delay);
  /// Plays another clip on top, at a share of this source's volume.
  void PlayOneShot(const AudioClip& clip, float volumeShare = 1);
  // These two act on the one-shots as well.
  void Pause();
  void Stop();

  /// True while the clip or a one-shot sounds, and is not paused.
  bool IsPlaying() const;

 private:
  struct Playing {
    AudioClip clip;
    float volumeShare = 1;
    bool oneShot = false;
    double startsAt = 0;  // In game steps.
    int playback = 0;     // 0 until it sounds.
    bool speakerLoops = false;
    std::int64_t roundEnd = 0;  // In real steps.
  };

  void Enabled() override;
  void Tick() override;
  void Disabled() override { Stop(); }
  void Destroyed() override { Stop(); }

  bool CanPlay(const AudioClip& clip) const { return clip && IsEnabled() && node()->IsActive(); }
  bool Repeats(const Playing& playing) const { return loop_ && !playing.oneShot; }
  bool IsOver(const Playing& playing) const;
  void Sound(Playing& playing);
  void StartNextRound(Playing& playing);
  void SetPaused(bool paused);
  void StopClip();
  void DropFinished();

  AudioClip clip_;
  float volume_ = 1;
  bool loop_ = false;
  std::vector<Playing> playing_;
  bool paused_ = false;
  std::int64_t pausedAtStep_ = 0;
  double pausedAtGameStep_ = 0;
};

}  // namespace tavi
