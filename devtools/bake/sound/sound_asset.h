#pragma once

#include <functional>
#include <string>

#include "bake/core/baker.h"
#include "bake/sound/mastering.h"

namespace tavi::bake {

/// Begins the cache key of every sound. Raise it when the same source should sound different.
inline constexpr std::string_view kSoundVersion = "sound 3";
inline constexpr std::string_view kOgg = ".ogg";

/// The cached Ogg file, which `make` is asked for unless it is there. Its failures are reported at `where`.
fs::path CachedSound(Cache& cache, const Key& key, const Location& where, const std::function<Channels()>& make);

void AddSound(const Context& context, const std::string& name, Manifest::Sound::Kind kind, const fs::path& cached,
              const Location& where);

}  // namespace tavi::bake
