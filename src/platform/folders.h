#pragma once

#include <string>

namespace tavi {

/// The baked assets, found from where the program lies: in a build tree or an installation.
std::string FindAssetsFolder();

/// The player's own folder for this game; without a home, one under the temporary folder.
std::string UserDataFolder();
/// The desktop's Pictures folder, whatever it is called in the player's language; empty without a home.
std::string UserPicturesFolder();

/// A new, empty folder that goes with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace tavi
