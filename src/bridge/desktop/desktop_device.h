#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bridge/desktop/demo_networks.h"
#include "bridge/desktop/method_table.h"
#include "bridge/device/device_side.h"

namespace tavi {

class DevicePanel;
class DeviceToasts;

/// The device side of a PC. It passes for an Android phone and does the real thing wherever a desktop can: the album
/// is a folder, sharing starts the mail program, and dialogs are drawn in the window. Nothing uses the network.
class DesktopDevice final : public DeviceSide {
 public:
  /// Call before the first scene is loaded.
  static Ref<DesktopDevice> Install();
  /// Gives the stand-in networks their ids.
  void EnableDemoAds();

  RuntimePlatform Kind() const override { return kind; }
  Reachability Internet() const override { return Reachability::None; }
  Ref<DeviceObject> StaticField(std::string_view className, std::string_view field) override;
  Ref<PrimaryNetwork> Primary() override { return Get<DemoPrimaryNetwork>(); }
  Ref<VideoNetwork> Video() override { return Get<DemoVideoNetwork>(); }
  Ref<CrosspromoNetwork> Crosspromo() override { return Get<DemoCrosspromoNetwork>(); }

  RuntimePlatform kind = RuntimePlatform::Android;
  bool debugMode = false;
  /// Lists of ids by their request code.
  std::map<int, std::string> adIds;
  /// Where the albums are; nothing stands for a device without storage.
  std::optional<std::string> albumFolder;
  /// When set, these are the outcomes, and no dialog or mail program is opened for them.
  std::optional<bool> permissionOutcome, shareOutcome;

 private:
  void Created() override;
  void DefineActivity();
  void DefineAds();
  void DefineScreens();
  void DefineFilesAndMail();
  void DefinePermissions();
  void DefineAnalytics();

  /// Sends a message to the game in the next step.
  void Answer(std::string message);
  void Toast(const std::string& message);
  void ShowNews();
  void ShowStore();
  void RequestPermission();
  void AnswerPermissionRequests(bool granted);
  void Share(const std::string& subject, const std::string& message, const std::string& picture);

  MethodTable activity_, ads_, internal_, permissions_, analytics_;
  std::string receiver_;
  int permissionRequests_ = 0;
  Ref<DeviceToasts> toasts_;
  Ref<DevicePanel> news_, store_;
};

}  // namespace tavi
