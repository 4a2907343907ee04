/*
 * Bakes effects in parallel, so AddSound and the cache are used from several threads. A new
 * fingerprint or kSoundVersion gives another key, and Cook is handed over as a callback.
 */
#include "bake/sound/effects.h"

#include "bake/core/parallel.h"
#include "bake/sound/recipe_reader.h"
#include "bake/sound/sound_asset.h"

namespace tavi::bake {

void BakeEffects(const Context& context) {
  ParallelForEach(ReadEffects(context.content), [&](const Effect& effect) {
    const Key key(kSoundVersion, "effect", effect.fingerprint);
    const fs::path file = CachedSound(context.cache, key, effect.where, [&] { return Cook(effect.recipe); });
    AddSound(context, effect.name, Manifest::Sound::Kind::Effect, file, effect.where);
  });
}

}  // namespace tavi::bake
