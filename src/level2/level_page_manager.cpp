/*
 * Registers LevelPageManager as a component that lists no fields or methods.
 */
#include "level2/level_page_manager.h"

#include "engine/scene/describe.h"

namespace tavi::Level2 {

TAVI_COMPONENT(LevelPageManager, BaseLevelPageManager) {}

}  // namespace tavi::Level2
