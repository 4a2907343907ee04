#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/host/letterbox.h"
#include "engine/host/platform.h"
#include "platform/disk_storage.h"
#include "platform/gl_window.h"
#include "platform/mixer_speaker.h"
#include "platform/sdl_graphics.h"
#include "platform/tilt_sensor.h"

union SDL_Event;

namespace tavi {

class Engine;

/// The platform that a child plays on.
class WindowPlatform final : public Platform {
 public:
  /// Without a data folder it uses the player's own. Throws std::runtime_error when there is no display.
  WindowPlatform(bool fullscreen, const std::string& dataFolder);
  ~WindowPlatform() override;

  /// Steps and shows the game until it quits or the window is closed.
  void Run(Engine& engine);
  /// For a tool that steps the game and posts the input itself. Throws std::runtime_error once the window is closed.
  void ShowOnly();

  GraphicsBackend& GetGraphics() override { return graphics_; }
  Speaker& GetSpeaker() override { return speaker_; }
  Storage& GetStorage() override { return storage_; }
  bool StartProgram(const std::vector<std::string>& command) override;

 private:
  using Clock = std::chrono::steady_clock;

  void SetIcon();
  bool IsHidden() const;
  void WaitUntilShown();
  int PicturesPerSecond() const;
  void Handle(const SDL_Event& event);
  void HandleKey(int key);
  void HandleWindowChange(int change);
  void Show();
  Letterbox Layout() const;
  Vec2 ScreenPoint(int windowX, int windowY) const;

  GlWindow window_;
  SdlGraphics graphics_{SdlGraphics::Context::Current};
  DiskStorage storage_;
  MixerSpeaker speaker_;
  TiltSensor tilt_;
  Clock::time_point lastTouch_ = Clock::now();
};

}  // namespace tavi
