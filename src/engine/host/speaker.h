#pragma once

#include <string>

#include "engine/assets/manifest.h"

namespace tavi {

/// Makes sounds audible. It is never asked anything, so the game cannot come to depend on a sound card.
class Speaker {
 public:
  /// Names one playing of a sound, and is never 0. Calls with 0, or with one that has ended, do nothing.
  using Playback = int;

  virtual ~Speaker() = default;

  virtual Playback Play(const std::string& name, const Manifest::Sound& sound, float volume, bool loop) = 0;
  virtual void SetVolume(Playback playback, float volume) = 0;
  virtual void SetPaused(Playback playback, bool paused) = 0;
  virtual void Stop(Playback playback) = 0;
  /// Scales all sounds, present and future.
  virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace tavi
