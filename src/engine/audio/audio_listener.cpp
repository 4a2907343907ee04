/*
 * Keeps the master volume and hands the speaker the same clamped value, so Volume() gives 1 after
 * SetVolume(3).
 */
#include "engine/audio/audio_listener.h"

#include "engine/core/world_local.h"
#include "engine/host/platform.h"
#include "engine/host/speaker.h"

namespace tavi::AudioListener {
namespace {

struct Listener {
  float volume = 1;
};
WorldLocal<Listener> listener;

}  // namespace

float Volume() { return listener->volume; }

void SetVolume(float volume) {
  listener->volume = Clamp01(volume);
  Platform::Current().GetSpeaker().SetMasterVolume(listener->volume);
}

}  // namespace tavi::AudioListener
