/*
 * Raises events for a pad's buttons and lists the held ones in order of pressing, so that Tick can
 * take the front one.
 */
#include "tools/movers/control_pad.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(ControlPad, Component) {
  TAVI_FIELDS(circleDrag, OnTouchDown, OnTouchUp, OnClick, OnTouchDownHold);
  TAVI_METHODS(TouchDown, TouchUp, Click);
}

void ControlPad::Created() {
  if (!circleDrag) return;
  circleDrag->DragValidCheckEvent.Add(this, [knob = circleDrag->node()](const PointerEvent&) {
    Log::Info(fmt::format("knob at ({}, {})", knob->AnchoredPosition().x, knob->AnchoredPosition().y));
    // Accepts every drag; the check serves just to log the knob.
    return true;
  });
}

void ControlPad::TouchDown(Key button) {
  OnTouchDown.Raise(button);
  currentTouch.push_back(button);
}

void ControlPad::TouchUp(Key button) {
  OnTouchUp.Raise(button);
  // Removes all entries of the button, even if it was pressed twice; the next oldest then comes to
  // the front.
  std::erase(currentTouch, button);
}

void ControlPad::Tick() {
  if (!currentTouch.empty()) OnTouchDownHold.Raise(currentTouch.front());
}

}  // namespace tavi
