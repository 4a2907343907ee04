#pragma once

#include "engine/scene/node.h"
#include "engine/ui/pointer_event.h"

namespace tavi {

/// A logo that wobbles and giggles when it is tapped. It rests at scale 1.
class LogoController final : public Component, public PointerClickHandler {
 public:
  void OnPointerClick(PointerEvent& event) override;
};

}  // namespace tavi
