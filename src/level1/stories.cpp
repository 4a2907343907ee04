/*
 * Switches on the bubbles of the opening and closing stories, and hides the middle one between its
 * lines.
 */
#include "level1/stories.h"

#include "engine/scene/describe.h"

namespace tavi::Level1 {

TAVI_COMPONENT(LevelStartStory, LevelStoryBase) { TAVI_FIELDS(paopao); }

void LevelStartStory::StartStory() {
  LevelStory::StartStory();
  paopao->node()->SetActive(true);
}

TAVI_COMPONENT(LevelMidStory, LevelStoryBase) { TAVI_METHODS(StartText); }

void LevelMidStory::StartText() {
  node()->SetLocalScale(1);
  StartNextLine();
}

// Scaled to 0 and not deactivated, so StartText can bring it back; after the last line it
// finishes.
void LevelMidStory::GoOn() { LinesLeft() > 0 ? node()->SetLocalScale(0) : OnStoryFinish(); }

TAVI_COMPONENT(LevelFinishStory, LevelStoryBase) { TAVI_FIELDS(paopao); }

void LevelFinishStory::StartStory() {
  LevelStory::StartStory();
  paopao->node()->SetActive(true);
}

}  // namespace tavi::Level1
