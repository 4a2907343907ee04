/*
 * Gives access to the device side's objects through their static fields. The four managers and
 * CachedActivity are read once and then kept, while getObj and LaunchActivity read the field at
 * each call.
 */
#include "bridge/device/android_helper.h"

namespace tavi {
namespace {

Ref<DeviceObject> ReadField(std::string_view className, std::string_view field) {
  const Ref<DeviceSide> device = DeviceSide::Current();
  // A call made before a device side exists throws here instead of using a null reference.
  if (!device) throw DeviceError("there is no device side");
  return device->StaticField(className, field);
}

Ref<DeviceObject> Cached(Ref<DeviceObject>& cache, std::string_view className) {
  // If the read throws, the cache stays empty and the next call tries again.
  if (!cache) cache = ReadField(className, "instance");
  return cache;
}

}  // namespace

AndroidHelper& AndroidHelper::getInstance() {
  // Built on the first call and shared by later ones.
  static AndroidHelper instance;
  return instance;
}

Ref<DeviceObject> AndroidHelper::CachedActivity() {
  if (!activity_) activity_ = getObj();
  return activity_;
}

Ref<DeviceObject> AndroidHelper::getObj() { return ReadField(kPlayer, "currentActivity"); }

Ref<DeviceObject> AndroidHelper::LaunchActivity() { return ReadField(kLaunchActivity, "actInstance"); }

Ref<DeviceObject> AndroidHelper::getInternalAndroidObject() { return Cached(_internalJavaObj, _internalPkgName); }

Ref<DeviceObject> AndroidHelper::getAdsManagerAndroidObject() { return Cached(_adsManagerJavaObj, _adsManagerPkgName); }

Ref<DeviceObject> AndroidHelper::getAnalyticsManagerAndroidObject() {
  return Cached(_analyticsManagerJavaObj, _analyticsManagerPkgName);
}

Ref<DeviceObject> AndroidHelper::getPermissionManagerAndroidObject() {
  return Cached(_permissonManagerJavaObj, _permissionMangerPkgName);
}

}  // namespace tavi
