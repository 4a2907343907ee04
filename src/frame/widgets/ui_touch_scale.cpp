/*
 * Gives a touched node its scale animation, sound and events. Each pointer handler first asks
 * IsUsable, which looks at the target's Toggle and Button, so a control disabled between press and
 * release gets no further events. Feedback starts at the press; the sound belongs to either the
 * press or the click.
 */
#include "frame/widgets/ui_touch_scale.h"

#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "frame/audio/audio_manager.h"

namespace tavi {
namespace {

template <class Control>
bool AbsentOrUsable(Ref<Control> control) {
  // A missing control does not block the touch; one that is present must be both interactable and
  // enabled.
  return !control || (control->interactable && control->IsEnabled());
}

}  // namespace

Tween SquashAndStretch(Ref<Node> node, Vec3 rest, float change, float during) {
  // A flipped node has a negative x scale, so widening it means going further below zero: from a
  // rest of {-1, 1} and a change of 0.14 the squash reaches {-1.14, 0.86}.
  const bool mirrored = rest.x * rest.y <= 0;
  const Vec3 squash{mirrored ? -change : change, -change, 0};
  return Sequence()
      .Then(Scale(node, rest + squash, during / 4))
      .Then(Scale(node, rest - squash, during / 4))
      .Then(Scale(node, rest, during / 3));
}

TAVI_COMPONENT(UITouchScale, Component) {
  TAVI_FIELDS(target, animable, onlyScale, changeScale, during, baseScale, clickSound, downPlaySound, onTouchDown,
              onTouchUp, onTouchClick);
}

void UITouchScale::Begin() {
  // Must run before any touch, since IsUsable reads the target without a check.
  if (!target) target = node();
}

void UITouchScale::OnPointerDown(PointerEvent&) {
  if (!IsUsable()) return;
  onTouchDown.Raise();
  if (animable && target) PlayFeedback();
  if (downPlaySound) PlayClick();
}

void UITouchScale::OnPointerUp(PointerEvent&) {
  if (IsUsable()) onTouchUp.Raise();
}

void UITouchScale::OnPointerClick(PointerEvent&) {
  if (!IsUsable()) return;
  if (!downPlaySound) PlayClick();
  onTouchClick.Raise();
}

bool UITouchScale::IsUsable() const {
  return IsEnabled() && AbsentOrUsable(target->Get<Toggle>()) && AbsentOrUsable(target->Get<Button>());
}

void UITouchScale::PlayFeedback() const {
  if (onlyScale) {
    // Ends at baseScale rather than at the scale found at the press, so a press in mid-pulse
    // cannot make the node grow for good.
    Sequence()
        .Then(Scale(target, baseScale * (1 + changeScale), during / 2))
        .Then(Scale(target, baseScale, during / 2));
  } else {
    SquashAndStretch(target, baseScale, changeScale, during);
  }
}

void UITouchScale::PlayClick() const {
  if (!clickSound.empty()) PlaySound(clickSound);
}

}  // namespace tavi
