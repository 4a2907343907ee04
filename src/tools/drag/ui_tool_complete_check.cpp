/*
 * Decides whether a press on the tool drags, clicks or shakes. It answers the validity check of
 * the CanvasDrag, or listens to the UITouchScale when there is no such drag. SetComplete closes
 * the gate by clearing touchEnable, which both paths read.
 */
#include "tools/drag/ui_tool_complete_check.h"

#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "frame/widgets/ui_touch_scale.h"
#include "tools/drag/canvas_drag.h"

namespace tavi {

TAVI_COMPONENT(UIToolCompleteCheck, Component) {
  TAVI_FIELDS(touchEnable, touchEnableAnimation, clickTool, doneImage, OnClickToolClick);
  TAVI_METHODS(OnComplete, SetComplete, SetTouchEnable);
}

void UIToolCompleteCheck::Begin() {
  if (const Ref<CanvasDrag> drag = Get<CanvasDrag>()) {
    drag->DragValidCheckEvent.Add(this, [this](const PointerEvent&) { return DragValidCheck(); });
  } else if (const Ref<UITouchScale> button = Get<UITouchScale>()) {
    button->onTouchDown.Add(this, &UIToolCompleteCheck::OnTouch);
  }
  // If SetComplete ran before the first frame, complete_ keeps its tick from being hidden here.
  if (doneImage && !complete_) {
    doneImage->node()->SetActive(false);
    doneImage->node()->SetLocalScale(0);
  }
  baseScale_ = node()->LocalScale();
}

void UIToolCompleteCheck::SetComplete() {
  touchEnable = false;
  complete_ = true;
  if (!doneImage) return;
  doneImage->node()->SetActive(true);
  doneImage->node()->SetLocalScale(0);
  Scale(doneImage, 1.f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.5f);
}

bool UIToolCompleteCheck::DragValidCheck() {
  shake_.Complete();  // Or a drag would take the shaken place for its home.
  if (!touchEnableAnimation) return touchEnable;
  if (!touchEnable) {
    Shake();
    return false;
  }
  if (clickTool) Click();
  // A click tool refuses the drag even when Click let the press pass without an event.
  return !clickTool;
}

void UIToolCompleteCheck::OnTouch() {
  if (complete_ || !touchEnable) Shake();
}

void UIToolCompleteCheck::Shake() {
  shake_.Complete();
  shake_ = ShakePosition(node(), {.strength = {10, 10, 0}, .vibrato = 20, .randomness = 40}, 0.5f);
}

void UIToolCompleteCheck::Click() {
  // The initial 0.2 lets the first press through. From then on the sum restarts at 0 and a press
  // adds one frame's delta: 0.016 passes the limit, the 0 of a paused game does not.
  clickTime_ += Time::Delta();
  if (clickTime_ <= 0.01f) return;
  clickTime_ = 0;
  OnClickToolClick.Raise();
  // Both steps aim at multiples of the scale of the first frame, so repeated clicks do not add up
  // to a larger icon.
  Sequence().Then(Scale(node(), baseScale_ * 1.2f, 0.2f)).Then(Scale(node(), baseScale_, 0.2f));
}

}  // namespace tavi
