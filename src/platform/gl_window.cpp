#include "platform/gl_window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace tavi {
namespace {

constexpr const char* kTitle = "Tavi and the Tide Mirror";
/// Leaves room for a title bar and a task bar, which not every desktop reports.
constexpr float kShareOfDisplay = 0.88f;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

Vec2 FirstSize() {
  const Vec2 picture(kScreenWidth, kScreenHeight);
  SDL_Rect display{};
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return picture / 2.f;
  const Vec2 room = Vec2(display.w, display.h) * kShareOfDisplay / picture;
  return picture * glm::min(room.x, room.y);
}

SDL_Window* Open(GlWindow::Mode mode) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (mode == GlWindow::Mode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const glm::ivec2 size = mode == GlWindow::Mode::Offscreen ? Vec2(kScreenWidth, kScreenHeight) : FirstSize();
  SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!window) Fail("cannot open a window");
  SDL_SetWindowMinimumSize(window, static_cast<int>(kScreenWidth) / 4, static_cast<int>(kScreenHeight) / 4);
  return window;
}

/// Without a display SDL falls back on a driver that shows nothing. That serves only those who asked for it.
bool FellBackOnNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// Merely trying Wayland outside a session prints an error that would mislead the player.
void SkipAbsentWayland() {
#if defined(__linux__) && !defined(__ANDROID__)
  if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
  }
#endif
}

/// LeakSanitizer looks for leaks once the graphics driver has been unloaded, and can then no longer tell that they are
/// the driver's: the suppressions in `scripts/leaks.supp` only find them while it stays loaded. Only a sanitized build
/// keeps it.
void KeepTheDriverForTheLeakCheck() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  std::vector<std::string> drivers;
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* found) {
        const std::string_view path = library->dlpi_name;
        if (path.find("/dri/") != std::string_view::npos || path.find("libgallium") != std::string_view::npos) {
          static_cast<std::vector<std::string>*>(found)->emplace_back(path);
        }
        return 0;
      },
      &drivers);
  for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
#endif
}

}  // namespace

GlWindow::Video::Video(Mode mode) {
  if (mode == Mode::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    SkipAbsentWayland();
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to play on");
  if (FellBackOnNoDisplay()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("there is no display to play on");
  }
}

GlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(Mode mode)
    : video_(mode),
      window_(Open(mode), &SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), &SDL_GL_DeleteContext) {
  if (!context_) Fail("cannot start OpenGL ES 2");
  KeepTheDriverForTheLeakCheck();
}

}  // namespace tavi
