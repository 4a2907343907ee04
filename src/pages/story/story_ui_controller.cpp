/*
 * Grows the skip button after a second's delay, and lets it take hits only once it has reached
 * full size.
 */
#include "pages/story/story_ui_controller.h"

#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"

namespace tavi {

TAVI_COMPONENT(StoryUIController, Component) { TAVI_FIELDS(handTip, handClickTip); }

void StoryUIController::ShowSkipBtn() {
  Scale(btnSkip, 1, 0.5f).SetDelay(1).SetEase(Ease::OutBack).OnComplete(this, [this] {
    btnSkip->Get<Image>()->SetTakesHits(true);
  });
}

}  // namespace tavi
