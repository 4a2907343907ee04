#pragma once

#include <memory>

struct SDL_Window;

namespace tavi {

/// A window with an OpenGL ES 2 context, which is current for as long as it lives.
class GlWindow {
 public:
  enum class Mode { Windowed, Fullscreen, Offscreen };

  /// Throws std::runtime_error, with a line for the player, when there is no display or no driver.
  explicit GlWindow(Mode mode);

  SDL_Window* Handle() const { return window_.get(); }

 private:
  struct Video {
    explicit Video(Mode mode);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace tavi
