/*
 * Holds the file reader, the decoded manifest and the files added in memory, and answers reads of
 * resources from them. TryReadFile is the one way to the bytes: Mount uses it for the manifest,
 * and ReadFile adds an error when it finds nothing.
 */
#include "engine/assets/assets.h"

#include <fmt/format.h>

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
  // Set before the manifest is read, because TryReadFile goes through it. When Mount fails the new
  // reader stays, and so does the manifest from before.
  store->reader = std::move(reader);
  const std::string file(Manifest::kFileName);
  const auto bytes = TryReadFile(file);
  if (!bytes) {
    Log::Error("cannot read " + file);
    return false;
  }
  try {
    store->manifest = Manifest::Decode(*bytes);
    return true;
  } catch (const std::runtime_error& error) {
    Log::Error(file + ": " + error.what());
    return false;
  }
}

const Manifest& Index() { return store->manifest; }

std::string Described(std::string_view kind, std::string_view name, std::string_view source) {
  return source.empty() ? fmt::format("the {} \"{}\"", kind, name)
                        : fmt::format("the {} \"{}\" ({})", kind, name, source);
}

std::optional<std::string> TryReadFile(const std::string& file) {
  // An added file hides a baked one of the same name, and is found even when no reader is mounted.
  if (const std::string* added = Find(store->addedFiles, file)) return *added;
  return store->reader ? store->reader(file) : std::nullopt;
}

std::optional<std::string> ReadFile(const std::string& file, std::string_view what) {
  auto bytes = TryReadFile(file);
  if (!bytes) Log::Error(fmt::format("cannot read {}: its baked file {} is missing", what, file));
  return bytes;
}

std::optional<std::string> Text(std::string_view name) {
  // Only an unknown name is passed over silently; a listed text whose file cannot be read still
  // logs an error.
  const Manifest::File* text = Find(Index().texts, name);
  return text ? ReadFile(text->file, Described("text", name, text->source)) : std::nullopt;
}

Manifest& EditIndex() { return store->manifest; }

void AddFile(std::string file, std::string bytes) { store->addedFiles[std::move(file)] = std::move(bytes); }

}  // namespace tavi::Assets
