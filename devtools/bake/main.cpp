#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bake/bake.h"

int main(int argc, char** argv) {
  using namespace tavi::bake;
  CLI::App app("Turns the game's sources into its assets.");
  bool list = false;
  app.add_flag("--list", list, "Print every resource name");
  CLI11_PARSE(app, argc, argv);
  try {
    const fs::path project = TAVI_PROJECT_FOLDER;
    Cache cache(project / "build/bake-cache");
    Bake(Content(project / "content"), cache, project / "build/assets");
    if (list) fmt::print("{}\n", fmt::join(ResourceNames(ReadManifest(project / "build/assets")), "\n"));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
