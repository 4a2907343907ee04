/*
 * Prepares the map's view under the loading cover, then starts the entrances of the view and the
 * buttons side by side, and may ask for a rating.
 */
#include "pages/map/map_page_manager.h"

#include "engine/scene/describe.h"
#include "frame/pages/unlock_manager.h"
#include "frame/popups/base_pop_up.h"
#include "pages/map/map_page_view_controller.h"
#include "pages/map/map_ui_controller.h"

namespace tavi {
namespace {

bool IsTimeToAskForRating() {
  const UnlockManager& progress = UnlockManager::instance();
  const int finished = progress.GetLvCompleteCount();
  // Counts of 3, 6 and 9 ask. Zero needs its own test, as 0 % 3 is 0 too.
  return finished > 0 && finished % 3 == 0 && !progress.GetRateused();
}

}  // namespace

TAVI_COMPONENT(MapPageManager, GamePageManager) { TAVI_FIELDS(viewController, uiController); }

void MapPageManager::Init() { viewController->Init(); }

void MapPageManager::OnLoadingRemoved() {
  Start(viewController->ShowAnim());
  Start(uiController->ShowUI());
  if (IsTimeToAskForRating()) BasePopUp::Show("RateUsPopUp");
}

}  // namespace tavi
