#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/host/platform.h"
#include "engine/host/speaker.h"
#include "platform/disk_storage.h"
#include "platform/folders.h"
#include "platform/mixer_speaker.h"
#include "platform/sdl_graphics.h"

namespace tavi {

/// A platform for tests and tools, with no window, sound card or clock: time passes only as its user steps the engine.
/// It notes what it is asked to play and to start.
class HeadlessPlatform final : public Platform, private Speaker {
 public:
  /// Without a data folder it uses a temporary one. With `decodeSounds`, every sound that it is asked to play is
  /// decoded as a sound card would be given it, and one that cannot be is logged.
  explicit HeadlessPlatform(const std::string& dataFolder = {}, bool decodeSounds = false);
  ~HeadlessPlatform() override;

  GraphicsBackend& GetGraphics() override { return graphics_; }
  Speaker& GetSpeaker() override { return *this; }
  Storage& GetStorage() override { return storage_; }
  bool StartProgram(const std::vector<std::string>& command) override;

  /// Resource names, oldest first, also of sounds played while muted.
  std::vector<std::string> soundsPlayed;
  std::vector<std::vector<std::string>> programsStarted;

 private:
  Playback Play(const std::string& name, const Manifest::Sound& sound, float volume, bool loop) override;
  void SetVolume(Playback, float) override {}
  void SetPaused(Playback, bool) override {}
  void Stop(Playback) override {}
  void SetMasterVolume(float) override {}

  std::unique_ptr<SoundCheck> soundCheck_;
  TemporaryFolder temporary_;
  DiskStorage storage_;
  SdlGraphics graphics_{SdlGraphics::Context::Offscreen};
  Playback lastPlayback_ = 0;
};

}  // namespace tavi
