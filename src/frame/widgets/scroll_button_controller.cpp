/*
 * Links scroll views to buttons and sounds. A click plays its sound first, then reads the view's
 * normalized position and animates it a fixed step along one axis, unless the view is missing,
 * disabled or already at that end.
 */
#include "frame/widgets/scroll_button_controller.h"

#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "frame/audio/audio_manager.h"

namespace tavi {

TAVI_COMPONENT(ScrollButtonController, Component) {
  TAVI_FIELDS(scrollRect, direction);
  TAVI_METHODS(OnClickBtn);
}
TAVI_COMPONENT(ScrollEnhance, Component) {}
TAVI_COMPONENT(ScrollSound, Component) { TAVI_FIELDS(sound); }

void ScrollSound::OnBeginDrag(PointerEvent& /*event*/) { PlaySound(sound); }

void ScrollButtonController::Begin() { Get<Button>()->onClick.Add(this, &ScrollButtonController::OnClickBtn); }

void ScrollButtonController::OnClickBtn() {
  PlaySound("UI/button_common");
  if (!scrollRect || !scrollRect->IsEnabled()) return;

  // Indexed by Direction, so the rows must stay in the order of its values; each moves along one
  // axis only.
  static const Vec2 kNudges[] = {{-0.2f, 0}, {0.2f, 0}, {0, -0.1f}, {0, 0.1f}};
  const Vec2 nudge = kNudges[static_cast<int>(direction)], from = scrollRect->NormalizedPosition();
  const int axis = nudge.x != 0 ? 0 : 1;
  // The sign of the nudge picks which end to test: 0 for a negative step, 1 for a positive one.
  if (nudge[axis] < 0 ? from[axis] <= 0 : from[axis] >= 1) return;
  Animate(
      scrollRect, [view = scrollRect] { return view->NormalizedPosition(); },
      [view = scrollRect](Vec2 position) { view->SetNormalizedPosition(position); }, from + nudge, 0.4f);
}

}  // namespace tavi
