/*
 * Describes Button's fields and raises onClick for a pointer click while interactable is set.
 */
#include "engine/ui/button.h"

#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(Button, Component) { TAVI_FIELDS(interactable, onClick); }

void Button::OnPointerClick(PointerEvent&) {
  if (interactable) onClick.Raise();
}

}  // namespace tavi
