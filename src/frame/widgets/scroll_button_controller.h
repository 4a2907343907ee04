#pragma once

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

/// Marks a scroll view; it has no behaviour of its own.
class ScrollEnhance final : public Component {};

}  // namespace tavi
