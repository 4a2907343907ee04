#pragma once

#include "engine/scene/node.h"
#include "engine/ui/pointer_event.h"

/// What lies under the pointer on the canvases, and the delivery of pointer events.
namespace tavi::Pointer {

/// In design pixels.
inline constexpr float kDragThreshold = 10;

/// The node of the frontmost graphic, on any canvas, that takes a hit at this screen point; or empty.
Ref<Node> TopHit(Vec2 screenPoint);
/// Whether a graphic takes a hit where the pointer is now.
bool IsOverUi();

/// The nearest node, from `node` upward, with an enabled handler of that kind; or empty.
/// `Receiver<PointerClickHandler>(TopHit(point))` is who a tap there would reach.
template <class Handler>
Ref<Node> Receiver(Ref<Node> node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->ComponentList()) {
      if (component->IsLive() && dynamic_cast<Handler*>(component.get())) return node;
    }
  }
  return {};
}

/// Turns this step's input into events.
void Dispatch();

}  // namespace tavi::Pointer
