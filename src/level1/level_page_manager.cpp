/*
 * Registers LevelPageManager as a component, with no fields or methods listed.
 */
#include "level1/level_page_manager.h"

#include "engine/scene/describe.h"

namespace tavi::Level1 {

TAVI_COMPONENT(LevelPageManager, BaseLevelPageManager) {}

}  // namespace tavi::Level1
