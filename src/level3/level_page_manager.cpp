/*
 * Sets up `LevelPageManager` as a component with an empty body, adding nothing to
 * `BaseLevelPageManager`.
 */
#include "level3/level_page_manager.h"

#include "engine/scene/describe.h"

namespace tavi::Level3 {

TAVI_COMPONENT(LevelPageManager, BaseLevelPageManager) {}

}  // namespace tavi::Level3
