#pragma once

#include "frame/widgets/hand.h"

namespace tavi {

/// The story page's canvas: a skip button and the two hands that show a drag and a tap. Places are in the world.
class StoryUIController final : public Component {
 public:
  /// The page has nothing to set up or to bring in, so ShowUI only waits.
  void Init() {}
  static Routine ShowUI(float delay) { co_await Seconds(delay); }
  void ShowSkipBtn();

  void ShowHandTip(Vec3 startPos, Vec3 endPos, float during) { Hand::ShowDrag(handTip, startPos, endPos, during); }
  void HideHandTip() { Hand::Hide(handTip); }
  void ShowHandClickTip(Vec3 pos) { Hand::ShowAt(handClickTip, pos); }
  void HideHandClickTip() { Hand::Hide(handClickTip); }

  Ref<Node> handTip, handClickTip;

 private:
  void Created() override { btnSkip = node()->Find("Right_Top_Anchor/btnSkip"); }

  Ref<Node> btnSkip;
};

}  // namespace tavi
