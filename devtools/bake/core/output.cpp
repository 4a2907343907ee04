/*
 * Collects asset files and manifest entries under a lock, then brings a folder in line with them.
 * `Publish` takes no lock, so it must run after the bakers have finished. Its order matters: new
 * files, then the manifest that names them, then the removal of leftovers.
 */
#include "bake/core/output.h"

#include <fmt/format.h>

#include <algorithm>

namespace tavi::bake {

std::string Output::Keep(const fs::path& cached) {
  const std::scoped_lock lock(mutex_);
  return files_.emplace(cached.filename(), cached).first->first;
}

// The caller holds the lock. The table's address is part of the key, so a sprite and a sound may
// share a name.
void Output::Claim(const void* table, const std::string& name, const Location& where) {
  const auto [first, isNew] = origins_.try_emplace({table, name}, where);
  if (isNew) return;
  // The error goes to the later place by file and line, so the message does not depend on which
  // thread came first.
  const auto [earlier, later] = std::minmax(first->second, where, [](const Location& a, const Location& b) {
    return std::tie(a.file, a.line) < std::tie(b.file, b.line);
  });
  throw SourceError(later, fmt::format("the name \"{}\" is already taken, at {}", name, earlier.Text()));
}

void Output::Publish(const fs::path& folder) const {
  fs::create_directories(folder);
  for (const auto& [name, cached] : files_) {
    if (fs::exists(folder / name)) continue;
    std::error_code cannotLink;
    // Linking fails across file systems, for one, and then the bytes are copied.
    fs::create_hard_link(cached, folder / name, cannotLink);
    if (cannotLink) WriteFile(folder / name, ReadFile(cached));
  }
  WriteFile(folder / Manifest::kFileName, manifest_.Encode());
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (name != Manifest::kFileName && !files_.contains(name)) fs::remove(entry.path());
  }
}

}  // namespace tavi::bake
