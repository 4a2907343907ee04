/*
 * Stands in for a real platform by recording requests: programs and sounds are noted in lists, and
 * sounds are decoded as a check if asked.
 */
#include "platform/headless_platform.h"

namespace tavi {

HeadlessPlatform::HeadlessPlatform(const std::string& dataFolder, bool decodeSounds)
    : soundCheck_(decodeSounds ? std::make_unique<SoundCheck>() : nullptr),
      storage_(FindAssetsFolder(), dataFolder.empty() ? temporary_.Path() : dataFolder) {}

HeadlessPlatform::~HeadlessPlatform() = default;

bool HeadlessPlatform::StartProgram(const std::vector<std::string>& command) {
  programsStarted.push_back(command);
  return true;
}

// Volume and looping have no effect here. The numbers given out start at 1 and do not repeat.
Speaker::Playback HeadlessPlatform::Play(const std::string& name, const Manifest::Sound& sound, float, bool) {
  soundsPlayed.push_back(name);
  if (soundCheck_) soundCheck_->Decode(name, sound);
  return ++lastPlayback_;
}

}  // namespace tavi
