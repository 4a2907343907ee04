#include "app/start.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bridge/desktop/desktop_device.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/host/storage.h"
#include "engine/scene/loader.h"
#include "engine/scene/scenes.h"

namespace tavi {
namespace {

/// The singletons that the launch scene would have brought.
bool AddServices() {
  const Ref<Node> services = Instantiate("Services");
  if (!services) return false;
  for (const Ref<Node> service : services->Children()) service->SetParent({});
  return true;
}

}  // namespace

void StartOptions::AddFlags(CLI::App& commandLine) {
  commandLine.add_option("--scene", scene, "Start in this scene")->type_name("NAME")->capture_default_str();
  commandLine.add_option("--data-dir", dataFolder, "Keep progress and photos in this folder")
      ->type_name("DIR")
      ->check(CLI::Validator([](const std::string& folder) { return folder.empty() ? "it is empty" : ""; }, ""));
  commandLine.add_flag("--demo-ads", demoAds, "Show stand-in cards where a phone would show ads");
  commandLine.add_flag("--verbose", verbose, "Print the development log");
  commandLine.set_version_flag("--version", TAVI_VERSION, "Print the version and exit");
}

void StartOptions::LogToConsole() const {
  Log::SetSink(Log::Console(verbose ? Log::Level::Info : Log::Level::Warning));
}

bool StartGame(Engine& engine, const StartOptions& options) {
  Storage& storage = Platform::Current().GetStorage();
  Log::Info("assets in " + storage.AssetsFolder() + ", data in " + storage.DataFolder());
  if (const std::optional<std::string> fault = storage.PrepareDataFolder()) {
    Log::Warning(fmt::format("the data folder {} cannot be written ({}): progress and photos will not be kept",
                             storage.DataFolder(), *fault));
  }
  Random::Seed(options.seed);
  if (!engine.MountAssets()) return false;

  const Ref<DesktopDevice> device = DesktopDevice::Install();
  if (options.demoAds) device->EnableDemoAds();
  if (options.scene != StartOptions::kLaunchScene && !AddServices()) return false;
  return Scenes::LoadNow(options.scene);
}

}  // namespace tavi
