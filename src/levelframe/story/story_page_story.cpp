/*
 * Lets the base class start or finish first, then adds a 0.2-second wait or the destruction of its
 * node.
 */
#include "levelframe/story/story_page_story.h"

#include "engine/scene/describe.h"

namespace tavi::StoryPage1 {

TAVI_COMPONENT(LevelStartStory, LevelStoryBase) {}

void LevelStartStory::StartStory() {
  LevelStoryBase::StartStory();
  DelayCall(0.2f, [this] { StartNextLine(); });
}

void LevelStartStory::OnStoryFinish() {
  LevelStoryBase::OnStoryFinish();
  Destroy(node());
}

}  // namespace tavi::StoryPage1
