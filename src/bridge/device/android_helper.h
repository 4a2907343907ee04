#pragma once

#include "bridge/device/device_side.h"

namespace tavi {

/// Finds the device side's objects. All throw DeviceError where there is no device side.
class AndroidHelper {
 public:
  static constexpr std::string_view _internalPkgName = "com.common.android.InternalInterfaceManager";
  static constexpr std::string_view _adsManagerPkgName = "com.common.ads.AdsManager";
  static constexpr std::string_view _analyticsManagerPkgName = "com.common.android.analyticscenter.AnalyticsManager";
  static constexpr std::string_view _permissionMangerPkgName = "com.common.android.permission.PermissionHelper";
  static constexpr std::string_view kLaunchActivity = "com.common.android.LaunchActivity";
  static constexpr std::string_view kPlayer = "com.tavi.Player";

  static AndroidHelper& getInstance();
  /// Like getObj, but looked up only once.
  Ref<DeviceObject> CachedActivity();

  /// The current activity, read anew each time.
  static Ref<DeviceObject> getObj();
  static Ref<DeviceObject> LaunchActivity();

  // These are looked up once.
  static Ref<DeviceObject> getInternalAndroidObject();
  static Ref<DeviceObject> getAdsManagerAndroidObject();
  static Ref<DeviceObject> getAnalyticsManagerAndroidObject();
  static Ref<DeviceObject> getPermissionManagerAndroidObject();
  static Ref<DeviceObject> getMoregamesManagerAndroidObject() { return {}; }

 private:
  static inline Ref<DeviceObject> _internalJavaObj, _adsManagerJavaObj, _analyticsManagerJavaObj,
      _permissonManagerJavaObj;
  Ref<DeviceObject> activity_;
};

/// The base of a class that has one plain instance and no state.
template <class T>
class SoleInstance {
 public:
  static const T& getInstance() {
    static const T instance;
    return instance;
  }

 private:
  friend T;
  SoleInstance() = default;
};

}  // namespace tavi
