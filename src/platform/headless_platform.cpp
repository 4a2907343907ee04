#include "platform/headless_platform.h"

#include <stdexcept>

#include "platform/gl_window.h"

namespace tavi {

struct HeadlessPlatform::Graphics {
  GlWindow window{GlWindow::Mode::Offscreen};
};

HeadlessPlatform::HeadlessPlatform(const std::string& dataFolder)
    : storage_(FindAssetsFolder(), dataFolder.empty() ? temporary_.Path() : dataFolder) {}

HeadlessPlatform::~HeadlessPlatform() = default;

Gpu& HeadlessPlatform::GetGpu() {
  if (!graphics_) graphics_ = std::make_unique<Graphics>();
  throw std::logic_error("there is no renderer");
}

bool HeadlessPlatform::StartProgram(const std::vector<std::string>& command) {
  programsStarted.push_back(command);
  return true;
}

Speaker::Playback HeadlessPlatform::Play(const std::string& name, const Manifest::Sound&, float, bool) {
  soundsPlayed.push_back(name);
  return ++lastPlayback_;
}

}  // namespace tavi
