#pragma once

#include <vector>

#include "bake/core/cache.h"
#include "bake/core/dialogue_row.h"
#include "bake/core/source.h"

namespace tavi::bake {

/// The timing of a `*.dialogue.yaml`. Its voices are made if the cache lacks them. May be called from any thread.
std::vector<DialogueRow> DialogueRows(const Content& content, Cache& cache, const Source& table);

}  // namespace tavi::bake
