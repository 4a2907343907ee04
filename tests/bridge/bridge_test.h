#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bridge/desktop/desktop_device.h"
#include "bridge/desktop/device_panel.h"
#include "bridge/plugin_manager.h"
#include "engine/host/storage.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "platform/headless_platform.h"
#include "support/game_test.h"

namespace tavi {

/// An empty page, with the services and the desktop's device side. No step has run yet.
class BridgeTest : public GameTest {
 protected:
  BridgeTest() { Launch(); }

  void Launch() {
    StartIn("Launch");
    DefineScene("Page", "{index: 2, children: [{name: Canvas, tag: Canvas, Canvas: {sortingOrder: 10}}]}");
    Scenes::LoadNow("Page");
  }

  static DesktopDevice& Device() { return *DeviceSide::Current().As<DesktopDevice>(); }
  static PluginManager& Hub() { return *PluginManager::Instance(); }

  /// The template of the device side's topmost panel, or "".
  static std::string Panel() { return Input::Modal() ? Input::Modal()->name : ""; }
  static std::string PanelText() { return Input::Modal() ? Input::Modal()->Get<DevicePanel>()->words->GetText() : ""; }
  static std::string ToastText() {
    const auto toasts = Device().InChildren<DeviceToasts>();
    return toasts && toasts->bubble->IsLive() ? toasts->words->GetText() : "";
  }

  /// Taps "Accept" or "Cancel" on that panel, and waits for the answer to reach the game.
  void Answer(std::string_view button) {
    ASSERT_TRUE(Input::Modal());
    const Ref<Node> card = Input::Modal()->Get<DevicePanel>()->card;
    Tap(card->Find(button) ? card->Find(button) : card->Child(0)->Find(button));
    Step(2);
  }

  std::vector<std::string> Album(const std::string& name) {
    std::vector<std::string> files;
    std::error_code missing;
    const std::string folder = Host().GetStorage().DataFolder() + "/Pictures/Tavi/" + name;
    for (const auto& file : std::filesystem::directory_iterator(folder, missing)) files.push_back(file.path());
    return files;
  }
};

}  // namespace tavi
