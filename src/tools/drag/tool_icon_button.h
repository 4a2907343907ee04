#pragma once

#include "engine/scene/event.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_event.h"

namespace tavi {

/// An icon in a list of choices.
class ToolIconButton final : public Component, public PointerClickHandler {
 public:
  /// At a click; or, beside a Toggle, when that turns on.
  Event<> onClickEvent;

  void OnPointerClick(PointerEvent& event) override;

 private:
  void Begin() override;
};

}  // namespace tavi
