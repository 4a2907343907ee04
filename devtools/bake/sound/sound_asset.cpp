/*
 * Encodes a sound into the cache when it is missing, then enters the cached file in the bake's
 * output with its length, kind and origin.
 */
#include "bake/sound/sound_asset.h"

#include "bake/sound/audio_file.h"

namespace tavi::bake {

fs::path CachedSound(Cache& cache, const Key& key, const Location& where, const std::function<Channels()>& make) {
  try {
    return cache.File(key, kOgg, [&] { return EncodeOgg(make()); });
  } catch (const SourceError&) {
    // Already has a location of its own, so it passes unchanged instead of being given `where`.
    throw;
  } catch (const std::runtime_error& error) {
    throw SourceError(where, error.what());
  }
}

void AddSound(const Context& context, const std::string& name, Manifest::Sound::Kind kind, const fs::path& cached,
              const Location& where) {
  context.output.Add(&Manifest::sounds, name,
                     {context.output.Keep(cached), SecondsOfOgg(ReadFile(cached)), kind, where.Text()}, where);
}

}  // namespace tavi::bake
