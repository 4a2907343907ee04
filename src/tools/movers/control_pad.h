#pragma once

#include <vector>

#include "frame/widgets/ui_touch_scale.h"
#include "tools/drag/canvas_drag.h"

namespace tavi {

/// A pad whose buttons repeat while they are held. Bind their events to TouchDown, TouchUp and Click.
class ControlPad final : public Component {
 public:
  using Key = Ref<UITouchScale>;

  Ref<CanvasDrag> circleDrag;  ///< The knob, if it has one.
  Event<Key> OnTouchDown, OnTouchUp, OnClick;
  /// In every frame, for the button that has been held longest.
  Event<Key> OnTouchDownHold;
  std::vector<Key> currentTouch;

  void TouchDown(Key button);
  void TouchUp(Key button);
  void Click(Key button) { OnClick.Raise(button); }

 private:
  void Created() override;
  void Tick() override;
};

}  // namespace tavi
