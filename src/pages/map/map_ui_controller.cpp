/*
 * Drops the two buttons in, each with a rope sound and the second 0.2 seconds later, and ties the
 * toggle to the saved sound setting.
 */
#include "pages/map/map_ui_controller.h"

#include "engine/scene/describe.h"
#include "engine/ui/toggle.h"
#include "frame/audio/audio_manager.h"
#include "levelframe/ui/base_game_ui_controller.h"
#include "pages/sound_switch.h"

namespace tavi {

TAVI_COMPONENT(MapUIController, Component) { TAVI_FIELDS(btnSound, btnHome); }

Routine MapUIController::ShowUI() {
  co_await Seconds(0.1f);
  BaseGameUIController::DropIn(btnHome, 0);
  PlaySound("UI/RopeSwing");
  BaseGameUIController::DropIn(btnSound, 0.2f);
  PlaySound("UI/RopeSwing", 0.2f);

  // Set before the listener is added, so that showing the saved state neither clicks nor saves.
  btnSound->SetOn(SoundSwitch::IsMuted());
  btnSound->onValueChanged.Add(this, &MapUIController::OnAudioChange);
}

void MapUIController::OnAudioChange(bool isOn) {
  PlaySound("UI/button_common");
  SoundSwitch::SetMuted(isOn);
}

}  // namespace tavi
