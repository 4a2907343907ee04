#include "level2/game_view_controller.h"

#include "bridge/ads/ads_manager.h"
#include "engine/scene/describe.h"
#include "level2/stories.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace tavi::Level2 {

TAVI_COMPONENT(GameViewController, LevelView) {
  TAVI_FIELDS(midStory, skeAnim1, animWenna2, animTaviSports, animTaviSteam, sprites);
  TAVI_METHODS(OnToolFoodClick, EndOfTool1, OnEndEat, OnToolSpoonHover);
  TAVI_METHODS(OnToolSportClick, OnChangeClothes, OnClickFinish, GoOnHair, OnEndOfHair, OnToolBandHover,
               OnToolShooesHover, OnClickShooes, EndOfShoes, EndOfTool2);
  TAVI_METHODS(OnToolLegSpaClick, EndOfLegSpa, EndOfTool3, OnToolSteamClick, OnToolSteamClothesHover, OnEndOfHat,
               EndOfTool4, OnToolMassageClick, EndOfTool5, OnToolClothesHover);
}

Routine GameViewController::ShowStory() {
  PlayTool("thought_bubble", 2);
  PlayTool("magic5");
  PlayTool("thought_bubble", 5);
  startStory->OnPlayAnimationCallBack.Add(this, [this](Ref<Node>, std::string name) { OnStoryAnimation(name); });
  co_await PlayStartStory();

  After(1, [] { AdsManager::Instance()->ShowInterstitialWithLoading(); });
  OfferFirstStep(1.1f);
}

// The story's cues play its sounds; these are what a cue cannot do.
void GameViewController::OnStoryAnimation(const std::string& animation) {
  const Ref<LevelStoryBase> story = startStory;
  if (animation == "62_1") {
    const Ref<ParticleSystem> bubbles = story->node()->Find("Paopao2")->Get<ParticleSystem>();
    bubbles->Stop();
    bubbles->Clear();
  } else if (animation == "68") {
    // The story's own call, so that moving on by hand drops it.
    story->DelayCall(0.94f, [story] { story->Skip(); });
  }
}

void GameViewController::OnMidStoryAnimation(const std::string& animation) {
  if (animation == "87") midStory->DelayCall(12.667f, [this] { midStory->Skip(); });
}

void GameViewController::ShowMidStory() {
  midStory->node()->SetLocalScale(1);
  bg->SetLocalScale(0);
}

void GameViewController::HideMidStory() {
  bg->SetLocalScale(1);
  if (midStory) midStory->node()->SetLocalScale(0);
}

Routine GameViewController::StartFinishStory() {
  co_await WindDown();
  co_await PlayFinishStory();
}

}  // namespace tavi::Level2
