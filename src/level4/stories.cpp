/*
 * Lets the middle story speak on or hand control to the level's view controller, by the number of
 * lines left; GoOnStory takes it up again after a rest. The start and finish stories add no
 * behaviour here.
 */
#include "level4/stories.h"

#include "engine/scene/describe.h"
#include "engine/scene/timers.h"
#include "level4/level_page_manager.h"

namespace tavi::Level4 {

TAVI_COMPONENT(LevelStartStory, LevelStoryBase) { TAVI_FIELDS(paopao); }

TAVI_COMPONENT(LevelMidStory, LevelStoryBase) { TAVI_METHODS(GoOnStory); }

void LevelMidStory::GoOnStory() {
  SetResting(false);
  StartNextLine();
  CallLater(0.2f, {this, [this] { node()->SetLocalScale(1); }});
}

void LevelMidStory::GoOn() {
  const Ref<GameViewController> view = LevelPageManager::Instance->gameViewController;
  switch (LinesLeft()) {
    case kAfterCoral:
      SetResting(true);
      return view->EndOfStory1();
    case kAfterFire:
      SetResting(true);
      return view->OnEndOfStory2();
    case kAfterHunt:
      SetResting(true);
      return view->OnEndOfStory3();
    // The view is told first, since this story is set to destroy itself when it is over.
    case 0:
      view->OnEndOfStory4();
      return OnStoryFinish();
    default:
      return StartNextLine();
  }
}

TAVI_COMPONENT(LevelFinishStory, LevelStoryBase) {}

}  // namespace tavi::Level4
