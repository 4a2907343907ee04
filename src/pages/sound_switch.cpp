/*
 * Keeps one number in the settings, 0 for muted and 1 for sound, and applies it as the listener's
 * volume.
 */
#include "pages/sound_switch.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/host/settings.h"

namespace tavi::SoundSwitch {
namespace {

constexpr std::string_view kKey = "audio";

// With nothing saved the sound is on. A stored 5 counts as 1.
int SavedVolume() { return std::clamp(Settings::GetInt(kKey, 1), 0, 1); }

}  // namespace

bool IsMuted() { return SavedVolume() == 0; }

void SetMuted(bool muted) {
  Settings::SetInt(kKey, muted ? 0 : 1);
  Settings::Save();
  Restore();
}

void Restore() { AudioListener::SetVolume(static_cast<float>(SavedVolume())); }

}  // namespace tavi::SoundSwitch
