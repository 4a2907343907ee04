#include "pages/map/map_ui_controller.h"

#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/ui/toggle.h"
#include "frame/audio/audio_manager.h"
#include "pages/sound_switch.h"

namespace tavi {
namespace {

void DropIn(Ref<Node> button, float delay) {
  MoveAnchoredY(button, -60, 0.2f).SetEase(Ease::OutBack).SetDelay(delay);
  PlaySound("UI/RopeSwing", delay);
}

}  // namespace

TAVI_COMPONENT(MapUIController, Component) { TAVI_FIELDS(btnSound, btnHome); }

Routine MapUIController::ShowUI() {
  co_await Seconds(0.1f);
  DropIn(btnHome, 0);
  DropIn(btnSound, 0.2f);
  btnSound->SetOn(SoundSwitch::IsMuted());
  btnSound->onValueChanged.Add(this, &MapUIController::OnAudioChange);
}

void MapUIController::OnAudioChange(bool isOn) {
  PlaySound("UI/button_common");
  SoundSwitch::SetMuted(isOn);
}

}  // namespace tavi
