/*
 * Looks a clip up by name in the asset index; a name that is not found leaves the clip empty,
 * which is how Read notices it.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"
#include "engine/assets/data.h"

namespace tavi {

AudioClip AudioClip::Load(std::string_view name) {
  AudioClip clip;
  if (const auto* sound = Assets::Find(Assets::Index().sounds, name)) {
    clip.name_ = name;
    clip.length_ = sound->seconds;
  }
  return clip;
}

void Read(const Data& data, AudioClip& clip, const Node&) {
  clip = data.IsNull() ? AudioClip() : AudioClip::Load(data.Text());
  if (!clip && !data.IsNull()) data.Fail("there is no sound \"" + data.Text() + "\"");
}

}  // namespace tavi
