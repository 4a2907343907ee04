#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/manifest.h"

/// The baked resources: what there is, and the bytes of their files.
namespace tavi::Assets {

/// Gives a file of the assets folder, or nothing when it cannot be read.
using FileReader = std::function<std::optional<std::string>(const std::string& file)>;

/// Reads the manifest. When that is missing or damaged it logs an error and returns false.
bool Mount(FileReader reader);

const Manifest& Index();

/// The entry of that exact name in one of the manifest's tables, or null.
template <class Entry>
const Entry* Find(const Manifest::Table<Entry>& table, std::string_view name) {
  const auto found = table.find(name);
  return found == table.end() ? nullptr : &found->second;
}

/// How errors name a resource: `the picture "bath" (content/level1/bath.svg:12)`.
std::string Described(std::string_view kind, std::string_view name, std::string_view source);

/// A file that the manifest names. One that cannot be read logs an error that names `what` it holds (see Described).
std::optional<std::string> ReadFile(const std::string& file, std::string_view what);
/// The same, without a word.
std::optional<std::string> TryReadFile(const std::string& file);

/// A text resource; nothing, without a word, when there is none of that name.
std::optional<std::string> Text(std::string_view name);

/// For tests: resources that were never baked.
Manifest& EditIndex();
void AddFile(std::string file, std::string bytes);

}  // namespace tavi::Assets
