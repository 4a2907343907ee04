#pragma once

#include "engine/scene/node.h"

namespace tavi {

/// The panel of a level's second bar, whose close button pops in and out.
class SecondScrollView final : public Component {
 public:
  /// Pops the close button in.
  void CloseBtnAnimation();
  /// Pops it out again, as a tap on it does.
  void OnCloseClick();

  Ref<Node> content;  ///< Its first child holds the icons.
  Ref<Node> closeBtn;

 private:
  void Begin() override;
};

}  // namespace tavi
