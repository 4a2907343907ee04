/*
 * Runs the closing level's page. It looks up its canvas and view, starts the story once the view
 * is preloaded, and on leaving counts the level before it loads the map.
 */
#include "pages/ending/finish_page_manager.h"

#include "engine/scene/describe.h"
#include "frame/pages/block_layer.h"
#include "frame/pages/loading.h"
#include "frame/pages/unlock_manager.h"
#include "pages/ending/finish_game_view_controller.h"
#include "pages/ending/finish_ui_controller.h"

namespace tavi::Level6 {

TAVI_COMPONENT(FinishPageManager, GamePageManager) {}

void FinishPageManager::Created() {
  GamePageManager::Created();
  Instance = this;
  uiController = baseGameUIController.As<FinishUIController>();
  gameViewController = Node::FindByName("GameView")->Get<FinishGameViewController>();
}

Routine FinishPageManager::Open() {
  co_await PreloadView(gameViewController);
  gameViewController->ShowStory();
}

Routine FinishPageManager::Leave() {
  // The hold lasts through the save and the one-second wait, and ends just before the loading
  // starts.
  BlockLayer::Hold blocker;
  UnlockManager::instance().SaveLvCompleteCount();
  co_await Seconds(1);
  blocker.Release();
  Loading::Create("MapPage");
}

}  // namespace tavi::Level6
