#pragma once

#include <cstdint>
#include <string>

namespace CLI {
class App;
}

namespace tavi {

class Engine;

/// What every program that runs the game lets its user choose.
struct StartOptions {
  std::string scene = "Launch";
  std::string dataFolder;  ///< Empty leaves it to the platform.
  bool verbose = false;
  std::uint64_t seed = 0;

  /// Adds --scene, --data-dir, --verbose and --version, which fill these options when the command line is parsed.
  void AddFlags(CLI::App& commandLine);
  /// Sends the log to standard error, as much of it as `verbose` asks for.
  void LogToConsole() const;
};

/// Opens the assets and the first scene in a new engine. On failure it logs why and returns false.
bool StartGame(Engine& engine, const StartOptions& options);

}  // namespace tavi
