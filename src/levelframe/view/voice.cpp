#include "levelframe/view/voice.h"

#include <algorithm>

#include "engine/core/world_local.h"
#include "frame/audio/audio_manager.h"

namespace tavi::Voice {
namespace {

constexpr float kBreath = 0.15f;

struct Line {
  Ref<AudioSource> source;
  float start = 0, end = 0;
};

struct Speech {
  Line present, waiting;
};

WorldLocal<Speech> speech;

Line Begin(std::string_view path, float delay) {
  const AudioClip clip = LoadSoundOrWarn(path);
  if (!clip) return {};
  const float start = Time::Now() + delay;
  return {AudioManager::Instance()->PlaySoundEffect(clip, 1, delay), start, start + clip.Length()};
}

void Cut(Line& line) {
  if (const Ref<AudioSource> source = std::exchange(line, {}).source) source->Stop();
}

}  // namespace

void Say(std::string_view path) {
  Cut(speech->waiting);
  Cut(speech->present);
  speech->present = Begin(path, 0);
}

void SayNext(std::string_view path) {
  auto& [present, waiting] = *speech;
  if (waiting.source && waiting.start <= Time::Now()) present = std::exchange(waiting, {});
  Cut(waiting);
  waiting = Begin(path, present.source ? std::max(0.f, present.end + kBreath - Time::Now()) : 0);
}

}  // namespace tavi::Voice
