#pragma once

#include <string>

#include "engine/ui/scroll_view.h"

namespace tavi {

/// Makes the button on its node nudge a scroll view.
class ScrollButtonController final : public Component {
 public:
  enum class Direction { LeftBtn, RightBtn, TopBtn, DownBtn };

  void OnClickBtn();

  Ref<ScrollView> scrollRect;
  Direction direction = Direction::LeftBtn;

 private:
  void Begin() override;
};

/// On a scroll view's node: a soft sound as the finger starts to scroll it, so that no swipe goes unanswered.
class ScrollSound final : public Component, public DragHandler {
 public:
  std::string sound = "UI/scroll";

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& /*event*/) override {}
};

/// Marks a scroll view; it has no behaviour of its own.
class ScrollEnhance final : public Component {};

}  // namespace tavi
