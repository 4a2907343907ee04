/*
 * Renames a node's direct children from a prefix when its flag is set.
 */
#include "frame/util/name_helper.h"

#include "engine/core/log.h"
#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(NameHelper, Component) { TAVI_FIELDS(namePrefix, 连续编号, 开始更改); }

void NameHelper::Tick() {
  // Reading the flag also clears it, so one setting renames once and not on each tick.
  if (!std::exchange(开始更改, false)) return;
  for (int i = 0; i < node()->ChildCount(); ++i) {
    node()->Child(i)->name = 连续编号 ? namePrefix + std::to_string(i + 1) : namePrefix;
  }
  Log::Info("更改完成");
}

}  // namespace tavi
