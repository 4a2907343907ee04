#pragma once

#include "engine/scene/event.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_event.h"

namespace tavi {

class Button : public Component, public PointerClickHandler {
 public:
  /// When false the button still takes the click, and does nothing with it.
  bool interactable = true;
  Event<> onClick;

  void OnPointerClick(PointerEvent& event) override;
};

}  // namespace tavi
