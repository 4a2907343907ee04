/*
 * Starts the opening summary once the loading cover is gone, and opens the map when it ends.
 * Finishing it, skipping it and the page's own skip button all lead to the same exit.
 */
#include "pages/story/story_page_manager.h"

#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "frame/pages/loading.h"
#include "frame/speech/audio_helper.h"
#include "pages/story/story_ui_controller.h"
#include "pages/story/summary_display_ui.h"

namespace tavi {

TAVI_COMPONENT(StoryPageManager, GamePageManager) {
  TAVI_FIELDS(btnSkip, uiController, prevSmDisplay);
  TAVI_METHODS(Skip, OnClickSkip);
}

void StoryPageManager::Init() { btnSkip->node()->SetLocalScale(0); }

void StoryPageManager::OnLoadingRemoved() {
  Start(uiController->ShowUI(3));
  StartPrevSmDisplay();
}

void StoryPageManager::StartPrevSmDisplay() {
  // Both listeners must be added before Show, as the captions play only while OnFinished has one.
  prevSmDisplay->OnFinished.Add(this, &StoryPageManager::OnStoryEnd);
  prevSmDisplay->OnSkiped.Add(this, &StoryPageManager::OnStoryEnd);
  prevSmDisplay->node()->SetActive(true);
  prevSmDisplay->Show();
}

void StoryPageManager::Skip() {
  StopAllRoutines();
  Destroy(AudioHelper::Existing());
  Loading::Create("MapPage");
}

void StoryPageManager::OnClickSkip() {
  // Keeps further taps from queuing another Skip during the 0.6 seconds.
  btnSkip->SetTakesHits(false);
  Invoke("Skip", 0.6f);
}

void StoryPageManager::ShowSkip() {
  HideSkipAndText();
  btnSkip->node()->SetActive(true);
  btnSkip->SetTakesHits(false);
  Scale(btnSkip, 1, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] { btnSkip->SetTakesHits(true); });
}

void StoryPageManager::HideSkipAndText() {
  // A growth still under way would otherwise go on scaling the button after it is set to 0.
  KillTweens(btnSkip);
  btnSkip->node()->SetLocalScale(0);
  btnSkip->node()->SetActive(false);
}

}  // namespace tavi
