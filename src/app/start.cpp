/*
 * Takes the game from parsed options to its first scene in two stages. OpenGame prepares storage,
 * seeds the random numbers, mounts the assets and installs the device side, and OpenFirstScene
 * then checks the requested scene against the asset index and loads it. The index is read
 * throughout the second stage, so the assets have to be mounted first; StartGame keeps that order
 * and stops at the first stage that fails. Neither stage sets up the log, so a program calls
 * LogToConsole beforehand if it wants their messages on the console.
 */
#include "app/start.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <string_view>
#include <vector>

#include "bridge/desktop/desktop_device.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/host/storage.h"
#include "engine/scene/loader.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/scenes.h"
#include "frame/pages/loading.h"

namespace tavi {
namespace {

/// The singletons that the launch scene would have brought.
bool AddServices() {
  const Ref<Node> services = Instantiate("Services");
  if (!services) return false;
  // Detaches the services from the template's root, so that each stands on its own and no longer
  // depends on that node.
  for (const Ref<Node> service : services->Children()) service->SetParent({});
  return true;
}

/// The scenes that a player may start in: all but the empty one between two scenes.
std::vector<std::string> StartingScenes() {
  std::vector<std::string> names;
  for (const auto& [name, file] : Assets::Index().scenes) {
    if (name != Loading::kSceneBetween) names.push_back(name);
  }
  return names;
}

/// Without any of these the frame would stand still on the first picture, so the game ends at once, naming it.
bool HasWhatTheFrameNeeds(const std::string& scene) {
  const Manifest& index = Assets::Index();
  // The entries only refer to the index's tables and to the caller's string, so nothing is copied;
  // both outlive the loop below.
  const struct {
    const Manifest::Table<Manifest::File>& table;
    std::string_view kind, name;
  } needs[] = {
      {index.scenes, "scene", scene},
      {index.templates, "template", Loading::kTemplate},
      {index.scenes, "scene", Loading::kSceneBetween},
      {index.scenes, "scene", Loading::kFallbackScene},
  };
  for (const auto& [table, kind, name] : needs) {
    const Manifest::File* file = Assets::Find(table, name);
    try {
      // A missing entry is thrown so that it ends in the handler below, which adds the common
      // prefix: "the game cannot start: there is no template ...". The first entry that fails ends
      // the check, so one run names one problem.
      if (!file) throw DataError(fmt::format("there is no {} \"{}\"", kind, name));
      Document(*file);
    } catch (const DataError& error) {
      Log::Error(fmt::format("the game cannot start: {}", error.what()));
      return false;
    }
  }
  return true;
}

}  // namespace

// The parser keeps references to these members, so this object must stay where it is until parsing
// is over. The values held now serve as the defaults. `seed` gets no flag and changes only when a
// program sets it.
void StartOptions::AddFlags(CLI::App& commandLine) {
  commandLine.add_option("--scene", scene, "Start in this scene")->type_name("NAME")->capture_default_str();
  // A validator accepts by returning an empty string and refuses by returning a message. An empty
  // folder is refused because an empty `dataFolder` already means that the platform chooses.
  commandLine.add_option("--data-dir", dataFolder, "Keep progress and photos in this folder")
      ->type_name("DIR")
      ->check(CLI::Validator([](const std::string& folder) { return folder.empty() ? "it is empty" : ""; }, ""));
  commandLine.add_flag("--demo-ads", demoAds, "Show stand-in cards where a phone would show ads");
  commandLine.add_flag("--verbose", verbose, "Print the development log");
  commandLine.set_version_flag("--version", TAVI_VERSION, "Print the version and exit");
}

// Call this after parsing, since `verbose` is read only once, here. Without it, Info lines such as
// the folder line in OpenGame are dropped.
void StartOptions::LogToConsole() const {
  Log::SetSink(Log::Console(verbose ? Log::Level::Info : Log::Level::Warning));
}

bool OpenGame(Engine& engine, const StartOptions& options) {
  Storage& storage = Platform::Current().GetStorage();
  Log::Info("assets in " + storage.AssetsFolder() + ", data in " + storage.DataFolder());
  // A folder that cannot be written is no reason to stop: the game runs on without saving.
  if (const std::optional<std::string> fault = storage.PrepareDataFolder()) {
    Log::Warning(fmt::format("the data folder {} cannot be written ({}): progress and photos will not be kept",
                             storage.DataFolder(), *fault));
  }
  // Seeding comes before the assets, the device side and the services, so whatever they draw from
  // Random already follows the seed.
  Random::Seed(options.seed);
  if (!engine.MountAssets()) return false;

  const Ref<DesktopDevice> device = DesktopDevice::Install();
  if (options.demoAds) device->EnableDemoAds();
  // The launch scene brings its own services, and adding them here as well would make two of each.
  // For any other scene the result of AddServices decides whether the game opened.
  return options.scene == StartOptions::kLaunchScene || AddServices();
}

bool OpenFirstScene(const std::string& scene) {
  const std::vector<std::string> scenes = StartingScenes();
  // The scene between two scenes is refused here like a misspelt name, although the index has it.
  if (std::ranges::find(scenes, scene) == scenes.end()) {
    Log::Error(fmt::format("there is no scene \"{}\" to start in; there are {}", scene, fmt::join(scenes, ", ")));
    return false;
  }
  return HasWhatTheFrameNeeds(scene) && Scenes::LoadNow(scene);
}

bool StartGame(Engine& engine, const StartOptions& options) {
  return OpenGame(engine, options) && OpenFirstScene(options.scene);
}

}  // namespace tavi
