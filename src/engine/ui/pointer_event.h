#pragma once

#include "engine/core/math.h"

namespace tavi {

/// One gesture, from press to release: all its handlers get the same object. Points are screen points.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;  ///< The move of this step; zero while the finger rests.
  Vec2 pressPosition;
  /// A handler that sets this at the press gets moves with no threshold and no begin-drag, and still gets the click.
  bool dragging = false;
};

/// A component on a canvas takes pointer events by deriving from the handlers below. Each kind of event goes to the
/// nearest node, from the pressed graphic upward, that has an enabled handler for it. Those nodes are chosen at the
/// press and keep the gesture wherever they or the finger go. On release the order is up, click, end-drag.
class PointerHandler {
 protected:
  ~PointerHandler() = default;
};

class PointerDownHandler : public virtual PointerHandler {
 public:
  virtual void OnPointerDown(PointerEvent& event) = 0;

 protected:
  ~PointerDownHandler() = default;
};

class PointerUpHandler : public virtual PointerHandler {
 public:
  /// At the release, or as soon as another node takes the gesture for a drag.
  virtual void OnPointerUp(PointerEvent& event) = 0;

 protected:
  ~PointerUpHandler() = default;
};

class PointerClickHandler : public virtual PointerHandler {
 public:
  /// Released over the node that was pressed, unless another node took the gesture for a drag.
  virtual void OnPointerClick(PointerEvent& event) = 0;

 protected:
  ~PointerClickHandler() = default;
};

class PointerExitHandler : public virtual PointerHandler {
 public:
  /// The finger that was pressed on this node, or on one under it, has slid off.
  virtual void OnPointerExit(PointerEvent& event) = 0;

 protected:
  ~PointerExitHandler() = default;
};

class DragHandler : public virtual PointerHandler {
 public:
  /// The finger has gone Pointer::kDragThreshold from the press. The first OnDrag follows in the same step.
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent& event) = 0;
  virtual void OnEndDrag(PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

/// Lets the pointer pass through its node and everything under it. It is asked only while it is enabled, and must
/// neither change the scene nor look for hits itself.
class HitFilter {
 public:
  virtual bool AcceptsPointerAt(Vec2 screenPoint) const = 0;

 protected:
  ~HitFilter() = default;
};

}  // namespace tavi
