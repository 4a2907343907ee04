#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/event.h"
#include "engine/ui/image.h"

namespace tavi {

/// The gate and the tick mark of a first-bar tool, beside its CanvasDrag or UITouchScale. A tool that is not touchable
/// shakes when it is pressed.
class UIToolCompleteCheck final : public Component {
 public:
  bool touchEnable = true;
  bool touchEnableAnimation = true;  ///< Without it there is neither shaking nor clicking.
  /// The tool never leaves the bar: each press raises OnClickToolClick in place of a drag.
  bool clickTool = false;
  Ref<Image> doneImage;
  Event<> OnClickToolClick;

  bool Complete() const { return complete_; }
  void SetTouchEnable(bool enable) { touchEnable = enable; }
  void OnComplete() { SetComplete(); }
  void SetComplete();

 private:
  void Begin() override;
  bool DragValidCheck();
  void OnTouch();
  void Shake();
  void Click();

  bool complete_ = false;
  Vec3 baseScale_;
  float clickTime_ = 0.2f;  // Game seconds of the presses since the last click, so that a paused game gets only one.
  Tween shake_;
};

}  // namespace tavi
