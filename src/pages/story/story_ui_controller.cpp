#include "pages/story/story_ui_controller.h"

#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "frame/widgets/drag_hand.h"

namespace tavi {

TAVI_COMPONENT(StoryUIController, Component) { TAVI_FIELDS(handTip, handClickTip); }

void StoryUIController::ShowSkipBtn() {
  Scale(btnSkip_, 1, 0.5f).SetDelay(1).SetEase(Ease::OutBack).OnComplete(this, [this] {
    btnSkip_->Get<Image>()->SetTakesHits(true);
  });
}

void StoryUIController::ShowHandTip(Vec3 startPos, Vec3 endPos, float during) {
  handLoop_.Kill();
  handLoop_ = LoopDragHand(handTip, startPos, endPos, during);
}

void StoryUIController::HideHandTip() {
  handLoop_.Kill();
  handTip->SetActive(false);
}

void StoryUIController::ShowHandClickTip(Vec3 pos) {
  handClickTip->SetPosition(pos);
  handClickTip->SetActive(true);
}

}  // namespace tavi
