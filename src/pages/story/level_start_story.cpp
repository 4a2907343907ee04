/*
 * Registers the opening story, which LevelStory runs from the header's options.
 */
#include "pages/story/level_start_story.h"

#include "engine/scene/describe.h"

namespace tavi::StoryPage1 {

TAVI_COMPONENT(LevelStartStory, LevelStory) {}

}  // namespace tavi::StoryPage1
