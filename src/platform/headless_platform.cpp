#include "platform/headless_platform.h"

namespace tavi {

HeadlessPlatform::HeadlessPlatform(const std::string& dataFolder)
    : storage_(FindAssetsFolder(), dataFolder.empty() ? temporary_.Path() : dataFolder) {}

HeadlessPlatform::~HeadlessPlatform() = default;

bool HeadlessPlatform::StartProgram(const std::vector<std::string>& command) {
  programsStarted.push_back(command);
  return true;
}

Speaker::Playback HeadlessPlatform::Play(const std::string& name, const Manifest::Sound&, float, bool) {
  soundsPlayed.push_back(name);
  return ++lastPlayback_;
}

}  // namespace tavi
