/*
 * Follows one press at a time on the canvases and hands its events to the nodes chosen when it
 * began. Dispatch starts a gesture at a press, feeds it the pointer's state in the steps after,
 * and ends it at the release or when the modal layer changes. The gesture is kept per world, and
 * its one event object goes through all the handlers, so what one of them writes there reaches the
 * next.
 */
#include "engine/ui/pointer.h"

#include <optional>

#include "engine/core/world_local.h"
#include "engine/input/input.h"

namespace tavi::Pointer {
namespace {

template <class Handler>
void Send(Ref<Node> node, void (Handler::*step)(PointerEvent&), PointerEvent& event) {
  if (!node) return;
  for (const Ref<Component> component : node->GetAll<Component>()) {
    auto* handler = dynamic_cast<Handler*>(component.Get());
    if (handler && component->MakeReady()) Guarded(component.Get(), [&] { (handler->*step)(event); });
  }
}

/// A press on a canvas, and the nodes that have captured it.
class Gesture {
 public:
  // The receivers and the modal layer are noted before OnPointerDown is sent. A handler that opens
  // a modal layer there thus interrupts its own gesture.
  Gesture(Ref<Node> hit, Vec2 position)
      : event_{.position = position, .pressPosition = position},
        up_(Receiver<PointerUpHandler>(hit)),
        click_(Receiver<PointerClickHandler>(hit)),
        drag_(Receiver<DragHandler>(hit)),
        exit_(Receiver<PointerExitHandler>(hit)) {
    Send(Receiver<PointerDownHandler>(hit), &PointerDownHandler::OnPointerDown, event_);
    grabbed_ = event_.dragging;
  }

  /// True once a modal layer has come or gone since the press.
  bool IsInterrupted() const { return Input::Modal() != modal_; }

  void Follow(const PointerState& pointer) {
    event_.position = pointer.position;
    event_.delta = pointer.delta;
    if (!pointer.moved) return;
    // Emptied as it is sent, so the exit comes at most once in a gesture, even if the finger
    // slides back.
    if (exit_ && !IsUnderFinger(exit_)) Send(std::exchange(exit_, {}), &PointerExitHandler::OnPointerExit, event_);
    if (!drag_) return;
    // From a press at (100, 100), a move to (106, 108) is exactly 10 long and begins the drag. A
    // handler that set `dragging` at the press skips this, and with it the loss of up and click.
    if (!event_.dragging && glm::distance(event_.position, event_.pressPosition) >= kDragThreshold) BeginDrag();
    if (event_.dragging) Send(drag_, &DragHandler::OnDrag, event_);
  }

  void Release(bool cancelled) {
    // What was grabbed travels with the finger and may let hits through, so it is not looked for.
    const bool clicked =
        click_ && !cancelled && (grabbed_ || Receiver<PointerClickHandler>(TopHit(event_.position)) == click_);
    // The click was decided above, so whatever this handler does to the scene no longer changes
    // it.
    Send(up_, &PointerUpHandler::OnPointerUp, event_);
    if (clicked) Send(click_, &PointerClickHandler::OnPointerClick, event_);
    if (event_.dragging) Send(drag_, &DragHandler::OnEndDrag, event_);
  }

 private:
  bool IsUnderFinger(Ref<Node> node) const {
    const Ref<Node> hit = TopHit(event_.position);
    return hit && hit->IsUnder(node);
  }

  void BeginDrag() {
    // A node that takes both the up and the drag waits for the real release; another one gets its
    // up now, and none later.
    if (up_ != drag_) Send(std::exchange(up_, {}), &PointerUpHandler::OnPointerUp, event_);
    if (click_ != drag_) click_ = {};
    Send(drag_, &DragHandler::OnBeginDrag, event_);
    event_.dragging = true;
  }

  PointerEvent event_;
  Ref<Node> up_, click_, drag_, exit_;
  Ref<Node> modal_ = Input::Modal();
  bool grabbed_ = false;
};

WorldLocal<std::optional<Gesture>> gesture;

}  // namespace

bool IsOverUi() { return static_cast<bool>(TopHit(Input::DevicePointer().position)); }

void Dispatch() {
  const PointerState& pointer = Input::DevicePointer();
  std::optional<Gesture>& current = *gesture;
  if (pointer.pressed) {
    current.emplace(TopHit(pointer.position), pointer.position);
  } else if (current && current->IsInterrupted()) {
    // The gesture is taken out of `current` before its last events go out, so it is already over
    // while their handlers run.
    std::exchange(current, std::nullopt)->Release(/*cancelled=*/true);
  } else if (current) {
    current->Follow(pointer);
    if (pointer.released) std::exchange(current, std::nullopt)->Release(pointer.cancelled);
  }
}

}  // namespace tavi::Pointer
