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
  static constexpr const char* kLaunchScene = "Launch";

  std::string scene = kLaunchScene;
  std::string dataFolder;  ///< Empty leaves it to the platform.
  bool demoAds = false;
  bool verbose = false;
  std::uint64_t seed = 0;

  /// Adds --scene, --data-dir, --demo-ads, --verbose and --version, which fill these options when they are parsed.
  void AddFlags(CLI::App& commandLine);
  /// Sends the log to standard error, as much of it as `verbose` asks for.
  void LogToConsole() const;
};

/// Opens the assets and the device side in a new engine, and the services unless the launch scene brings them. On
/// failure it logs why and returns false.
bool OpenGame(Engine& engine, const StartOptions& options);
/// Loads a scene that a player may start in, once the frame has what it cannot start without. On failure it logs why,
/// naming what is missing, and returns false.
bool OpenFirstScene(const std::string& scene);
/// Both of the above.
bool StartGame(Engine& engine, const StartOptions& options);

}  // namespace tavi
