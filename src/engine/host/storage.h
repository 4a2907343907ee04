#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavi {

/// Whole files, by their full path. Failures are returned, not logged.
class Storage {
 public:
  virtual ~Storage() = default;

  virtual std::string AssetsFolder() const = 0;
  /// Where the game keeps what outlasts a run. It may not exist yet.
  virtual std::string DataFolder() const = 0;
  /// Where the player would look for pictures. It may not exist yet either.
  virtual std::string PicturesFolder() const = 0;

  virtual bool Exists(const std::string& path) const = 0;
  virtual std::optional<std::string> Read(const std::string& path) const = 0;
  /// Makes the folders on the way. Whenever the game is killed, the file is either the old one or the new one.
  [[nodiscard]] virtual bool Write(const std::string& path, std::string_view bytes) = 0;
  [[nodiscard]] virtual bool Rename(const std::string& from, const std::string& to) = 0;
  /// Makes the data folder, and clears the drafts that a run killed while writing left in it. Returns why the folder
  /// cannot be written, or nothing.
  virtual std::optional<std::string> PrepareDataFolder() = 0;
};

}  // namespace tavi
