/*
 * Plays the ending as one routine: the story, the caller's callback, the summary, the ads, and
 * then the level is marked complete. Each part is awaited before the next starts, and callbacks
 * from the story and the summary drive the waiting.
 */
#include "pages/ending/finish_game_view_controller.h"

#include "bridge/ads/ads_manager.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/describe.h"
#include "engine/scene/loader.h"
#include "frame/audio/audio_manager.h"
#include "levelframe/story/level_story_base.h"
#include "pages/ending/finish_page_manager.h"
#include "pages/story/summary_display_ui.h"

namespace tavi {
namespace {

/// The line in which the queen steps out of the mist. Nobody speaks, so it has no next button.
constexpr std::string_view kMistAnimation = "lv6_249";

}  // namespace

TAVI_COMPONENT(FinishGameViewController, BaseView) { TAVI_FIELDS(story, nextUI); }

Routine FinishGameViewController::PlayEnding(Callback<> afterStory) {
  co_await PlayStory();
  afterStory();
  co_await PlaySummary();
  AdsManager::Instance()->ShowAds(AdType::AdTypeCrosspromoAds);
  OnGameDone();
}

Routine FinishGameViewController::PlayStory() {
  PlaySound("UI/RopeSwing");
  // Added before the story plays, so that its animations are heard from the start.
  story->OnPlayAnimationCallBack.Add(this, &FinishGameViewController::OnStoryAnimation);
  DelayCallBack(0.2f, [this] {
    // The story may be gone by the time the delay is over.
    if (story) story->mainSkAnimation->SetTimeScale(1);
  });
  co_await story->PlayThrough();
}

void FinishGameViewController::OnStoryAnimation(Ref<Node>, const std::string& animation) {
  if (animation != kMistAnimation) return;
  PlaySound("Tool/magic_steam", 2);
  // With no button to press, this timer moves the story on after 3 s.
  DelayCallBack(3, [this] {
    if (story) story->Skip();
  });
}

Routine FinishGameViewController::PlaySummary() {
  Completion over;
  const Callback<> end = over.Trigger();
  // Finishing and skipping trigger the same completion, so either ends the wait. Both are hooked
  // up before the summary shows.
  nextUI->OnFinished.Add(end);
  nextUI->OnSkiped.Add(end);
  nextUI->node()->SetActive(true);
  nextUI->Show();
  co_await over;
}

void FinishGameViewController::OnGameDone() { Level6::FinishPageManager::Instance->SetLevelComplete(); }

void FinishGameViewController::ShowMagicParticle() { Instantiate("MagicParticle")->SetActive(true); }

}  // namespace tavi
