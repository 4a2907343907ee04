/*
 * Registers the level's two story components, neither with fields of its own.
 */
#include "level5/stories.h"

#include "engine/scene/describe.h"

namespace tavi::Level5 {

TAVI_COMPONENT(LevelStartStory, LevelStoryBase) {}

TAVI_COMPONENT(LevelFinishStory, LevelStoryBase) {}

}  // namespace tavi::Level5
