/*
 * Waits for the given delay, and ends when the top buttons have dropped.
 */
#include "pages/ending/finish_ui_controller.h"

#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(FinishUIController, BaseGameUIController) {}

Routine FinishUIController::ShowUI(float delay) {
  co_await Seconds(delay);
  co_await DropTopButtons();
}

}  // namespace tavi
