/*
 * Drives the engine from SDL. Run takes the waiting events, posts the tilt, has StepPacer turn
 * wall time into steps and draws once enough steps have gone unshown. Handle passes events on to
 * Input, with positions put through the same Letterbox that Show draws with. It also renews
 * lastTouch_, from which PicturesPerSecond tells whether anybody attends to the game. ShowOnly
 * draws without passing any input on, for a caller that does the stepping.
 */
#include "platform/window_platform.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/graphics/graphics.h"
#include "engine/input/input.h"
#include "platform/folders.h"
#include "platform/programs.h"
#include "platform/sdl_surface.h"
#include "platform/step_pacer.h"

namespace tavi {
namespace {

using namespace std::chrono_literals;

// A game that nobody attends to goes on, but draws less often. No story runs this long without a touch.
constexpr auto kLongestAttention = 120s;
constexpr int kUnattendedFrameRate = 12;

/// Left to itself, glibc soon serves even textures from the heap, where a freed one stays with the process.
void ReturnLargeBlocks() {
#ifdef __GLIBC__
  // Blocks from 256 KiB up get pages of their own, which go back to the system when freed. Setting
  // a threshold also stops glibc from raising it by itself.
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
  mallopt(M_TRIM_THRESHOLD, 2 << 20);
#endif
}

}  // namespace

WindowPlatform::WindowPlatform(bool fullscreen, const std::string& dataFolder)
    : window_(fullscreen ? GlWindow::Mode::Fullscreen : GlWindow::Mode::Windowed),
      storage_(FindAssetsFolder(), dataFolder.empty() ? UserDataFolder() : dataFolder,
               dataFolder.empty() ? UserPicturesFolder() : "") {
  // The first finger arrives as the mouse, and the others not at all: a resting palm cannot take a tool away.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_StopTextInput();
  SDL_GL_SetSwapInterval(1);
  ReturnLargeBlocks();
}

WindowPlatform::~WindowPlatform() = default;

void WindowPlatform::Run(Engine& engine) {
  engine.Step();
  Show();
  Log::Info("the first picture is shown");
  SetIcon();

  StepPacer pacer;
  int stepsUnshown = 0;
  // The clock starts after the first picture and the icon, so the time they took is not owed as
  // steps.
  for (Clock::time_point last = Clock::now(); !IsQuitting();) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (IsHidden()) {
      WaitUntilShown();
      // Without this the time spent hidden would count as elapsed and be caught up in a burst of
      // steps.
      last = Clock::now();
    }
    tilt_.Post();

    const Clock::time_point now = Clock::now();
    // The exchange stores `now` and gives the previous time, so no stretch of time is counted
    // twice or lost between turns.
    const int steps = pacer.StepsDue(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    for (int i = 0; i < steps && !IsQuitting(); ++i) engine.Step();
    stepsUnshown += steps;
    // Compares without dividing. If there were 60 steps a second, 12 pictures a second would take
    // 5 steps each, as 5 * 12 = 60. With no new step there is no new picture.
    if (stepsUnshown * PicturesPerSecond() >= Time::kStepsPerSecond) {
      stepsUnshown = 0;
      Show();
    } else {
      // No swap holds up this turn, so without the pause the loop would keep a processor busy.
      SDL_Delay(1);
    }
  }
}

void WindowPlatform::ShowOnly() {
  SDL_PumpEvents();
  // Looked for before the flush, which would throw the quit event away with the rest.
  if (SDL_HasEvent(SDL_QUIT)) throw std::runtime_error("the window was closed");
  // Drops the device's own input, so that it neither mixes with what the tool posts nor fills the
  // queue.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  Show();
}

bool WindowPlatform::StartProgram(const std::vector<std::string>& command) { return SpawnProgram(command); }

void WindowPlatform::SetIcon() {
  const Manifest::File* icon = Assets::Find(Assets::Index().rawFiles, "icon.png");
  const std::optional<Pixels> pixels = Pixels::Decode(
      icon ? Assets::ReadFile(icon->file, Assets::Described("icon", "icon.png", icon->source)).value_or("") : "");
  // SDL keeps a copy of the icon, so the surface may go at the end of this statement.
  if (pixels) SDL_SetWindowIcon(window_.Handle(), ToSurface(*pixels).get());
}

bool WindowPlatform::IsHidden() const {
  return (SDL_GetWindowFlags(window_.Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

/// The game and its sounds stand still meanwhile, so that the child misses nothing.
void WindowPlatform::WaitUntilShown() {
  speaker_.SetSuspended(true);
  // Sleeps in SDL_WaitEvent between events. Quitting ends the wait too, so a hidden window can
  // still be closed.
  for (SDL_Event event; IsHidden() && !IsQuitting() && SDL_WaitEvent(&event);) Handle(event);
  speaker_.SetSuspended(false);
}

int WindowPlatform::PicturesPerSecond() const {
  // A finger that rests on the screen sends no events, so holding counts by itself, however long
  // ago the last touch was.
  const bool attended =
      Input::DevicePointer().held || (Input::HasFocus() && Clock::now() - lastTouch_ < kLongestAttention);
  // The lower of the two, so that a frame rate of 10 stays 10 when unattended.
  return attended ? FrameRate() : std::min(FrameRate(), kUnattendedFrameRate);
}

void WindowPlatform::Handle(const SDL_Event& event) {
  // Window changes count as attention, so a game that gets the focus back draws at its full rate
  // at once.
  if (event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_KEYDOWN ||
      event.type == SDL_WINDOWEVENT) {
    lastTouch_ = Clock::now();
  }
  switch (event.type) {
    case SDL_QUIT:
      Quit();
      break;
    case SDL_MOUSEMOTION:
      Input::PostMove(ScreenPoint(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Input::PostPress(ScreenPoint(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input::PostRelease();
      break;
    case SDL_KEYDOWN:
      // Repeats of a held key are dropped, or F11 would flip the window back and forth.
      if (!event.key.repeat) HandleKey(event.key.keysym.sym);
      break;
    case SDL_WINDOWEVENT:
      HandleWindowChange(event.window.event);
      break;
    default:
      break;
  }
}

void WindowPlatform::HandleKey(int key) {
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::PostBack();
  if (key == SDLK_F11) {
    const bool fullscreen = (SDL_GetWindowFlags(window_.Handle()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_.Handle(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
}

void WindowPlatform::HandleWindowChange(int change) {
  if (change == SDL_WINDOWEVENT_FOCUS_LOST) Input::PostFocus(false);
  if (change == SDL_WINDOWEVENT_FOCUS_GAINED) Input::PostFocus(true);
}

void WindowPlatform::Show() {
  Graphics::LoadSlice();
  Graphics::DrawToWindow(Layout());
  SDL_GL_SwapWindow(window_.Handle());
}

Letterbox WindowPlatform::Layout() const {
  // Asked anew each time, so a resized window needs no handling of its own.
  glm::ivec2 pixels;
  SDL_GL_GetDrawableSize(window_.Handle(), &pixels.x, &pixels.y);
  return Letterbox::Fit(pixels, BannerHeight());
}

Vec2 WindowPlatform::ScreenPoint(int windowX, int windowY) const {
  // On a high-DPI display the window's units are not its pixels.
  glm::ivec2 units;
  SDL_GetWindowSize(window_.Handle(), &units.x, &units.y);
  const Letterbox layout = Layout();
  // SDL counts y from the top, the game from the bottom. In a window of 800 by 600 units, (200,
  // 150) becomes (0.25, 0.75) of the window before it is scaled to the layout.
  return layout.ToScreenPoint(Vec2(windowX, units.y - windowY) / Vec2(units) * layout.window);
}

}  // namespace tavi
