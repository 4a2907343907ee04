#pragma once

#include "engine/motion/tween.h"

namespace tavi {

/// The story page's canvas: a skip button and the two hands that show a drag and a tap. Places are in the world.
class StoryUIController final : public Component {
 public:
  /// The page has nothing to bring in, so this only waits.
  static Routine ShowUI(float delay) { co_await Seconds(delay); }
  void ShowSkipBtn();

  void ShowHandTip(Vec3 startPos, Vec3 endPos, float during);
  void HideHandTip();
  void ShowHandClickTip(Vec3 pos);
  void HideHandClickTip() { handClickTip->SetActive(false); }

  Ref<Node> handTip, handClickTip;

 private:
  void Created() override { btnSkip_ = node()->Find("Right_Top_Anchor/btnSkip"); }

  Ref<Node> btnSkip_;
  Tween handLoop_;
};

}  // namespace tavi
