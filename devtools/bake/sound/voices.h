#pragma once

#include <vector>

#include "bake/core/baker.h"
#include "bake/sound/script.h"

namespace tavi::bake {

/// Every spoken line, and the dialogue and chat tables.
void BakeVoices(const Context& context);

/// Each line's cached Ogg file. Those that are missing are made.
std::vector<fs::path> CachedVoices(Cache& cache, const std::vector<SpokenLine>& lines);

}  // namespace tavi::bake
