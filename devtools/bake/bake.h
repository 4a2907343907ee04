#pragma once

#include <string>
#include <vector>

#include "bake/core/baker.h"

namespace tavi::bake {

/// Brings the assets folder up to date. On a bad source it throws, and leaves the folder as it was.
void Bake(const Content& content, Cache& cache, const fs::path& assets);

Manifest ReadManifest(const fs::path& assets);

/// Sorted, each name once.
std::vector<std::string> ResourceNames(const Manifest& manifest);

}  // namespace tavi::bake
