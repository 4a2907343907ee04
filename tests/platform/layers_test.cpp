/*
 * Reads the include lines of the source tree as text and checks them against the order of the
 * layers. A file's layer is the first part of its path, and its place in the list decides what it
 * may include. A second test keeps device libraries inside the platform layer and certain large
 * libraries out of headers elsewhere.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace tavi {
namespace {

namespace fs = std::filesystem;

/// Lowest first. Every level stands at the place of "level".
const std::vector<std::string> kLayers = {"engine",     "platform", "frame", "tools", "bridge",
                                          "levelframe", "pages",    "level", "app",   "main.cpp"};

struct Include {
  fs::path file;  // From src/.
  std::string target;
  // True for a target in quotes, false for one in angle brackets.
  bool ours;
};

std::vector<Include> AllIncludes() {
  const std::regex directive(R"(#include ([<"])([^>"]+))");
  std::vector<Include> includes;
  for (const auto& entry : fs::recursive_directory_iterator(TAVI_SOURCE_FOLDER)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path());
    std::smatch match;
    for (std::string line; std::getline(file, line);) {
      // Only a line whose first character is a hash counts, so indented or commented directives
      // are passed over.
      if (!line.starts_with('#') || !std::regex_search(line, match, directive)) continue;
      includes.push_back({entry.path().lexically_relative(TAVI_SOURCE_FOLDER), match[2], match[1] == "\""});
    }
  }
  return includes;
}

std::string LayerOf(const fs::path& file) { return *file.begin(); }

auto Height(const std::string& layer) {
  // A folder such as "level3" is looked up as "level", while "levelframe" does not end in a digit
  // and keeps its own place.
  const bool isLevel = layer.starts_with("level") && std::isdigit(layer.back());
  // An unknown layer gets the length of the list, 10, which is above every known one.
  return std::ranges::find(kLayers, isLevel ? "level" : layer) - kLayers.begin();
}

bool MayInclude(const std::string& from, const std::string& to) {
  if (from == to) return true;
  // Platform is open only to app and main.cpp, despite its low place. Elsewhere the target must be
  // strictly lower, so level1 may include pages but not level2, which has the same height.
  return to == "platform" ? Height(from) >= Height("app") : Height(to) < Height(from);
}

TEST(Layers, IncludesPointOnlyDownwards) {
  const std::vector<Include> includes = AllIncludes();
  // Without this a wrong source folder would let the loop below pass on nothing.
  ASSERT_FALSE(includes.empty());
  for (const auto& [file, target, ours] : includes) {
    ASSERT_LT(Height(LayerOf(file)), std::ssize(kLayers)) << file << " is in no known layer";
    EXPECT_TRUE(!ours || MayInclude(LayerOf(file), LayerOf(target))) << file << " includes " << target;
  }
}

TEST(Layers, LibrariesStayOutOfTheGamesHeaders) {
  const std::regex device("^(SDL|GL|EGL)"), heavy("^(yaml-cpp|fmt|pugixml|CLI)");
  for (const auto& [file, target, ours] : AllIncludes()) {
    // Quoted includes are the other test's concern, and platform may use any library.
    if (ours || LayerOf(file) == "platform") continue;
    EXPECT_FALSE(std::regex_search(target, device)) << file << " includes " << target;
    EXPECT_FALSE(file.extension() == ".h" && std::regex_search(target, heavy)) << file << " includes " << target;
  }
}

}  // namespace
}  // namespace tavi
