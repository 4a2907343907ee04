#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "bake/core/files.h"
#include "bake/core/source.h"
#include "engine/assets/manifest.h"

namespace tavi::bake {

/// Gathers what the bakers make, from any thread. Nothing touches the assets folder before `Publish`.
class Output {
 public:
  /// Makes a file of the cache an asset, and returns the name that the manifest knows it by.
  std::string Keep(const fs::path& cached);

  /// `Add(&Manifest::sounds, name, {…}, where)`. A name that the table already has is a SourceError.
  template <class T>
  void Add(Manifest::Table<T> Manifest::* table, const std::string& name, std::type_identity_t<T> resource,
           const Location& where) {
    const std::scoped_lock lock(mutex_);
    Claim(&(manifest_.*table), name, where);
    (manifest_.*table)[name] = std::move(resource);
  }

  /// Files are named after their contents and the manifest is swapped in last, so the folder holds one whole set of
  /// assets at every moment. Whatever else is in it is then removed.
  void Publish(const fs::path& folder) const;

 private:
  void Claim(const void* table, const std::string& name, const Location& where);

  std::mutex mutex_;
  Manifest manifest_;
  std::map<std::pair<const void*, std::string>, Location> origins_;
  std::map<std::string, fs::path> files_;
};

}  // namespace tavi::bake
