/*
 * Answers the home button by loading at once, and the map button by loading only after a yes.
 */
#include "levelframe/ui/comm_ui_button_controller.h"

#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/loading.h"
#include "frame/popups/dialogs.h"

namespace tavi {

TAVI_COMPONENT(CommUIButtonController, Component) { TAVI_METHODS(OnClickHomeButton, OnClickMapButton); }

void CommUIButtonController::OnClickHomeButton() { Loading::Create("HomePage", 1); }

void CommUIButtonController::OnClickMapButton() {
  const auto onAnswer = [](bool yes) {
    if (!yes) return;
    // Reached only on a yes, so after a no the sounds play on.
    AudioManager::Instance()->StopAll(false);
    Loading::Create("MapPage");
  };
  if (const auto dialog = ConfirmPopUpController::CreateAlert()) dialog->Show("", {this, onAnswer});
}

}  // namespace tavi
