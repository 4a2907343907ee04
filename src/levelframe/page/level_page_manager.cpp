/*
 * Runs a level's opening as one routine, whose awaits hold each step back until the one before it
 * has ended.
 */
#include "levelframe/page/level_page_manager.h"

#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(BaseLevelPageManager, GamePageManager) {}

Routine BaseLevelPageManager::Open() {
  co_await PreloadView(baseGameViewController);
  co_await baseGameViewController->ShowStory();
  // Started, not awaited: Open ends while the UI still comes in.
  if (baseGameUIController) baseGameUIController->Start(baseGameUIController->ShowUI(0.7f));
}

void BaseLevelPageManager::Destroyed() {
  DestroyCached();
  GamePageManager::Destroyed();
}

}  // namespace tavi
