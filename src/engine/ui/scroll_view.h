#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/pointer_event.h"

namespace tavi {

/// Lets a drag move `content` behind a viewport. The content glides on after a flick, gives way less and less past
/// its ends, and springs back from there. To hide what is outside, give the viewport a RectMask.
class ScrollView : public LayoutRule, public DragHandler {
 public:
  Ref<Node> content;
  /// When empty, the view's own node.
  Ref<Node> viewport;
  bool horizontal = false;
  bool vertical = false;

  /// 0 shows the content's left or bottom end, 1 its right or top end. Neither reading nor writing clamps.
  Vec2 NormalizedPosition() const;
  /// Also stops a glide.
  void SetNormalizedPosition(Vec2 position);
  Vec2 ViewportSize() const { return Viewport().Size(); }

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  /// Gives up a drag, because something in the view has taken the finger.
  virtual void CancelDrag() { dragging_ = false; }

 protected:
  /// Glides and springs.
  void LateTick() override;
  void Disabled() override;

 private:
  /// How far the content may move each way from where it is. Where 0 is not in between, it is past an end.
  struct Leeway {
    Vec2 least, most;
  };

  const Node& Viewport() const { return viewport ? *viewport : *node(); }
  /// 1 for an axis that scrolls, else 0.
  Vec2 Axes() const { return Vec2(horizontal, vertical); }
  Rect ViewRect() const;
  Leeway MeasureLeeway() const;
  Vec2 ToContentParent(Vec2 screenPoint) const;
  void MoveContent(Vec2 move);

  bool dragging_ = false;
  Vec2 grip_;  // From the finger to the content.
  Vec2 velocity_;
  Vec2 lastPosition_;
};

}  // namespace tavi
