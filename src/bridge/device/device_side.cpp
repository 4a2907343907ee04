/*
 * The device side created last becomes the current one, and the questions about the platform are
 * answered from it.
 */
#include "bridge/device/device_side.h"

namespace tavi {

RuntimePlatform DeviceSide::RunsOn() { return current_ ? current_->Kind() : RuntimePlatform::Editor; }

bool DeviceSide::OnPhone() { return RunsOn() == RuntimePlatform::Android || RunsOn() == RuntimePlatform::IPhone; }

void DeviceSide::Created() {
  current_ = this;
  node()->KeepAcrossScenes();
}

}  // namespace tavi
