/*
 * Ties moments in the stories to the number of lines left. With 3, 1 or 0 left, the middle story
 * calls the level's view instead of starting a line, and GoOnPlay later restores its scale and
 * starts the next one. Adding or removing lines therefore shifts these moments.
 */
#include "level3/stories.h"

#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"
#include "level3/level_page_manager.h"

namespace tavi::Level3 {

TAVI_COMPONENT(LevelStartStory, LevelStoryBase) {}

TAVI_COMPONENT(LevelMidStory, LevelStoryBase) { TAVI_METHODS(GoOnPlay); }

void LevelMidStory::GoOnPlay() {
  node()->SetLocalScale(1);
  StartNextLine();
}

void LevelMidStory::GoOn() {
  const Ref<GameViewController> view = LevelPageManager::Instance->gameViewController;
  switch (LinesLeft()) {
    case 3:
      return view->EndOfStoryTool2();
    case 1:
      return view->EndOfTool3();
    case 0:
      view->EndOfTool4();
      return OnStoryFinish();
    default:
      return StartNextLine();
  }
}

void LevelMidStory::OnStoryFinish() {
  LevelView::ShowFirstBar();
  LevelStory::OnStoryFinish();
}

TAVI_COMPONENT(LevelFinishStory, LevelStoryBase) {}

void LevelFinishStory::GoOn() {
  if (LinesLeft() == 2) AudioManager::Instance()->PlaySoundEffect("Sounds/LV3/island", 0.4f);
  LevelStory::GoOn();
}

}  // namespace tavi::Level3
