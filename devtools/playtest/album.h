#pragma once

#include <filesystem>
#include <string>

#include "engine/graphics/pixels.h"

namespace tavi::playtest {

/// Numbered screenshots in a folder, and contact sheets of them. It draws with the running engine.
class Album {
 public:
  /// Makes the folder, and takes an earlier run's pictures out of it.
  explicit Album(std::filesystem::path folder);

  void Shoot(const std::string& caption);
  /// Writes the sheet that is not full yet.
  void Close() const;

 private:
  void Paste(const Pixels& shot, const std::string& caption);

  std::filesystem::path folder_;
  int count_ = 0;
  Pixels sheet_;
};

/// Throws when the file cannot be written.
void SavePng(const Pixels& picture, const std::filesystem::path& file);

}  // namespace tavi::playtest
