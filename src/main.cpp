/*
 * Reads the command line, opens the window, starts the game and runs it until the platform
 * returns. A standard exception is logged and becomes a failure exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "app/start.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform/window_platform.h"

int main(int argc, char** argv) try {
  tavi::StartOptions options{.seed = std::random_device()()};
  bool fullscreen = false;
  CLI::App commandLine("Tavi and the Tide Mirror", "tavi");
  commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen (F11 switches)");
  options.AddFlags(commandLine);
  // Returns from main itself, on a bad flag and also after help.
  CLI11_PARSE(commandLine, argc, argv);
  options.LogToConsole();

  tavi::WindowPlatform platform(fullscreen, options.dataFolder);
  // Declared after the platform, so it is destroyed first.
  tavi::Engine engine(platform);
  if (!tavi::StartGame(engine, options)) return EXIT_FAILURE;
  platform.Run(engine);
  return EXIT_SUCCESS;
} catch (const std::exception& fault) {
  tavi::Log::Error(fault.what());
  return EXIT_FAILURE;
}
