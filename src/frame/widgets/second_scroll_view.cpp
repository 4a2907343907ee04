/*
 * Animates a panel's close button by scale and activity. A tap reaches OnCloseClick through the
 * button's UITouchScale, if it has one, and CloseBtnAnimation brings the button back.
 */
#include "frame/widgets/second_scroll_view.h"

#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "frame/widgets/ui_touch_scale.h"

namespace tavi {
namespace {

Tween Swell(Ref<Node> button) { return Scale(button, 1.2f, 0.2f).SetEase(Ease::InOutSine); }

}  // namespace

TAVI_COMPONENT(SecondScrollView, Component) {
  TAVI_FIELDS(content, closeBtn);
  TAVI_METHODS(CloseBtnAnimation, OnCloseClick);
}

void SecondScrollView::Begin() {
  const Ref<UITouchScale> touch = closeBtn ? closeBtn->Get<UITouchScale>() : nullptr;
  if (touch) touch->onTouchClick.Add(this, &SecondScrollView::OnCloseClick);
}

void SecondScrollView::CloseBtnAnimation() {
  closeBtn->SetActive(true);
  Sequence(closeBtn).Then(Swell(closeBtn)).Then(Scale(closeBtn, 1, 0.2f));
}

void SecondScrollView::OnCloseClick() {
  // The button stays active until it has shrunk to 0, or the shrinking would not be seen. That
  // scale remains, so the next CloseBtnAnimation swells from nothing.
  Sequence(closeBtn).Pause(0.3f).Then(Swell(closeBtn)).Then(Scale(closeBtn, 0, 0.5f)).OnComplete(this, [this] {
    closeBtn->SetActive(false);
  });
}

}  // namespace tavi
