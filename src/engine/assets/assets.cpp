#include "engine/assets/assets.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/world_local.h"

namespace tavi::Assets {
namespace {

struct Store {
  FileReader reader;
  Manifest manifest;
  Manifest::Table<std::string> addedFiles;
};
WorldLocal<Store> store;

}  // namespace

bool Mount(FileReader reader) {
  store->reader = std::move(reader);
  const std::string file(Manifest::kFileName);
  const auto bytes = ReadFile(file);
  if (!bytes) return false;
  try {
    store->manifest = Manifest::Decode(*bytes);
    return true;
  } catch (const std::runtime_error& error) {
    Log::Error(file + ": " + error.what());
    return false;
  }
}

const Manifest& Index() { return store->manifest; }

std::optional<std::string> ReadFile(const std::string& file) {
  if (const std::string* added = Find(store->addedFiles, file)) return *added;
  auto bytes = store->reader ? store->reader(file) : std::nullopt;
  if (!bytes) Log::Error("cannot read the asset file " + file);
  return bytes;
}

std::optional<std::string> Text(std::string_view name) {
  const Manifest::File* text = Find(Index().texts, name);
  return text ? ReadFile(text->file) : std::nullopt;
}

Manifest& EditIndex() { return store->manifest; }

void AddFile(std::string file, std::string bytes) { store->addedFiles[std::move(file)] = std::move(bytes); }

}  // namespace tavi::Assets
