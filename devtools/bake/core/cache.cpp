/*
 * Stores results as files named by a digest of their inputs, so a changed input leads to another
 * file and nothing is ever looked up as outdated. `File` and `Bytes` make a missing result on the
 * spot, and both end in `Put`, which writes and counts it.
 */
#include "bake/core/cache.h"

#include <glib.h>

#include <memory>

namespace tavi::bake {

void Key::AddOne(std::string_view bytes) {
  // The length keeps neighbouring inputs apart: "ab", "c" becomes "2:ab1:c", but "a", "bc" becomes
  // "1:a2:bc".
  inputs_ += std::to_string(bytes.size()) + ':';
  inputs_ += bytes;
}

std::string Key::Digest() const {
  const std::unique_ptr<char, decltype(&g_free)> digest(
      g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(inputs_.data()), inputs_.size()),
      g_free);
  return digest.get();
}

Cache::Cache(fs::path folder, std::function<void(int)> onMade)
    : folder_(std::move(folder)), onMade_(std::move(onMade)) {}

fs::path Cache::File(const Key& key, std::string_view extension, const std::function<std::string()>& make) {
  const fs::path path = PathOf(key, extension);
  // Two threads that miss together both make the result, and the later write replaces the earlier
  // file whole.
  return fs::exists(path) ? path : Put(key, extension, make());
}

std::string Cache::Bytes(const Key& key, const std::function<std::string()>& make) {
  return ReadFile(File(key, ".bin", make));
}

bool Cache::Has(const Key& key, std::string_view extension) const { return fs::exists(PathOf(key, extension)); }

fs::path Cache::Put(const Key& key, std::string_view extension, std::string_view bytes) {
  const fs::path path = PathOf(key, extension);
  fs::create_directories(path.parent_path());
  WriteFile(path, bytes);
  // Copied so that `onMade_` hears this result's number even if another thread counts on
  // meanwhile.
  const int made = ++made_;
  if (onMade_) onMade_(made);
  return path;
}

fs::path Cache::PathOf(const Key& key, std::string_view extension) const {
  const std::string digest = key.Digest();
  return folder_ / digest.substr(0, 2) / (digest + std::string(extension));
}

}  // namespace tavi::bake
