/*
 * Finds the folders that the game reads from and writes to, by asking SDL, the environment and the
 * desktop's settings, and makes temporary ones. Each search has a fallback, except that pictures
 * have no folder without a home.
 */
#include "platform/folders.h"

#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <system_error>

namespace tavi {
namespace {

namespace fs = std::filesystem;

// Takes ownership of a string that SDL allocated, and gives an empty path for null.
fs::path TakePath(char* fromSdl) {
  fs::path path = fromSdl ? fromSdl : "";
  SDL_free(fromSdl);
  return path.parent_path();  // Drops the closing slash.
}

std::string Variable(const char* name) {
  const char* value = SDL_getenv(name);
  return value ? value : "";
}

}  // namespace

std::string FindAssetsFolder() {
  // From /opt/game/bin/ this gives /opt/game, so the candidates are /opt/game/share/tavi and
  // /opt/game/assets.
  const fs::path above = TakePath(SDL_GetBasePath()).parent_path();
  const fs::path installed = above / "share/tavi";
  std::error_code error;
  return fs::is_directory(installed, error) ? installed : above / "assets";
}

std::string UserDataFolder() {
  const fs::path folder = TakePath(SDL_GetPrefPath(nullptr, "tavi"));
  return folder.empty() ? fs::temp_directory_path() / "tavi" : folder;
}

std::string UserPicturesFolder() {
  const std::string home = Variable("HOME");
  if (home.empty()) return {};
  const std::string config = Variable("XDG_CONFIG_HOME");
  std::ifstream folders((config.empty() ? home + "/.config" : config) + "/user-dirs.dirs");

  constexpr std::string_view kKey = "XDG_PICTURES_DIR=", kHome = "$HOME";
  for (std::string line; std::getline(folders, line);) {
    if (!line.starts_with(kKey)) continue;
    std::string path;
    std::istringstream(line.substr(kKey.size())) >> std::quoted(path);
    // With a home of /home/me, "$HOME/Bilder" becomes /home/me/Bilder. A path that is still not
    // absolute is passed over.
    if (path.starts_with(kHome)) path.replace(0, kHome.size(), home);
    if (path.starts_with('/')) return path;
  }
  return home + "/Pictures";
}

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "tavi-XXXXXX") {
  // mkdtemp writes the name it chose over the X's, inside path_ itself.
  if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code error;
  fs::remove_all(path_, error);
}

}  // namespace tavi
