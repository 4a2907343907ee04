#include "platform/folders.h"

#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tavi {
namespace {

namespace fs = std::filesystem;

fs::path TakePath(char* fromSdl) {
  fs::path path = fromSdl ? fromSdl : "";
  SDL_free(fromSdl);
  return path.parent_path();  // Drops the closing slash.
}

}  // namespace

std::string FindAssetsFolder() {
  const fs::path above = TakePath(SDL_GetBasePath()).parent_path();
  const fs::path installed = above / "share/tavi";
  std::error_code error;
  return fs::is_directory(installed, error) ? installed : above / "assets";
}

std::string UserDataFolder() {
  const fs::path folder = TakePath(SDL_GetPrefPath(nullptr, "tavi"));
  return folder.empty() ? fs::temp_directory_path() / "tavi" : folder;
}

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "tavi-XXXXXX") {
  if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code error;
  fs::remove_all(path_, error);
}

}  // namespace tavi
