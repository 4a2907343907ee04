/*
 * Answers a click with a giggle, a hit sound and a wobble: wide, tall, then back to scale 1. The
 * component is disabled for the 0.5 seconds this takes, and the sequence's end enables it again.
 */
#include "pages/home/logo_controller.h"

#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"

namespace tavi {

TAVI_COMPONENT(LogoController, Component) {}

void LogoController::OnPointerClick(PointerEvent&) {
  SetEnabled(false);
  AudioManager::Instance()->PlayMusic("Home/femalelogo0011", 1, /*isLoop=*/false, /*dontDestroy=*/true);
  PlaySound("Home/logohit");
  Sequence()
      .Then(Scale(node(), {1.05f, 0.95f, 1}, 0.15f))
      .Then(Scale(node(), {0.95f, 1.05f, 1}, 0.2f))
      .Then(Scale(node(), 1, 0.15f))
      .OnComplete(this, [this] { SetEnabled(true); });
}

}  // namespace tavi
