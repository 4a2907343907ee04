/*
 * Registers the closing story, which LevelStory runs from the options in the header.
 */
#include "pages/ending/level_start_story.h"

#include "engine/scene/describe.h"

namespace tavi::Level6 {

TAVI_COMPONENT(LevelStartStory, LevelStory) {}

}  // namespace tavi::Level6
