/*
 * Runs the bakers side by side on one shared context and publishes what they gathered once all of
 * them have returned. A failure in a baker is thrown again by `ParallelForEach`, so `Publish` is
 * not reached and the assets folder stays untouched. The other two functions work from a published
 * folder: one decodes its manifest, the other lists the names in it.
 */
#include "bake/bake.h"

#include <array>
#include <set>

#include "bake/copies.h"
#include "bake/core/parallel.h"
#include "bake/drawings.h"
#include "bake/sound/effects.h"
#include "bake/sound/tunes.h"
#include "bake/sound/voices.h"
#include "bake/strays.h"

namespace tavi::bake {
namespace {

constexpr auto kBakers = std::to_array<Baker>({
    BakeTunes,
    BakeVoices,
    BakeEffects,
    BakeDrawings,
    BakeCopies,
    RefuseStrays,
});

}  // namespace

void Bake(const Content& content, Cache& cache, const fs::path& assets) {
  Output output;
  const Context context{content, cache, output};
  ParallelForEach(kBakers, [&](Baker baker) { baker(context); });
  output.Publish(assets);
}

Manifest ReadManifest(const fs::path& assets) { return Manifest::Decode(ReadFile(assets / Manifest::kFileName)); }

std::vector<std::string> ResourceNames(const Manifest& manifest) {
  std::set<std::string> names;
  // Generic because the tables hold different types. A name used in two tables goes into the set
  // once.
  const auto addTable = [&](const auto& table) {
    for (const auto& entry : table) names.insert(entry.first);
  };
  const auto addTables = [&](const auto&... tables) { (addTable(tables), ...); };
  addTables(manifest.sprites, manifest.marks, manifest.rigs, manifest.sounds, manifest.texts, manifest.fonts,
            manifest.templates, manifest.scenes, manifest.rawFiles);
  return {names.begin(), names.end()};
}

}  // namespace tavi::bake
