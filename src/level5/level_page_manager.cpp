/*
 * Registers the level's page manager, adding no fields or methods.
 */
#include "level5/level_page_manager.h"

#include "engine/scene/describe.h"

namespace tavi::Level5 {

TAVI_COMPONENT(LevelPageManager, BaseLevelPageManager) {}

}  // namespace tavi::Level5
