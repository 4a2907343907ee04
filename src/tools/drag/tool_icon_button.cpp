/*
 * Raises onClickEvent from a click, or leaves that to the Toggle beside it: the click handler
 * stands back when there is one, so one press is not reported twice.
 */
#include "tools/drag/tool_icon_button.h"

#include "engine/scene/describe.h"
#include "engine/ui/toggle.h"

namespace tavi {

TAVI_COMPONENT(ToolIconButton, Component) { TAVI_FIELDS(onClickEvent); }

void ToolIconButton::Begin() {
  const Ref<Toggle> toggle = Get<Toggle>();
  if (!toggle) return;
  toggle->interactable = true;
  toggle->onValueChanged.Add(this, [this](bool on) {
    if (on) onClickEvent.Raise();
  });
}

void ToolIconButton::OnPointerClick(PointerEvent&) {
  if (!Get<Toggle>()) onClickEvent.Raise();
}

}  // namespace tavi
