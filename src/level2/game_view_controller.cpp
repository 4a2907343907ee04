/*
 * Plays the level's opening and ending, and swaps the garden with the middle story. A swap sets
 * the scale of one to 0 and of the other to 1, so neither is deactivated by it. What follows a
 * passage comes in as `then` and runs when the passage is over.
 */
#include "level2/game_view_controller.h"

#include "bridge/ads/ads_manager.h"
#include "engine/scene/describe.h"
#include "levelframe/story/level_story.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace tavi::Level2 {

TAVI_COMPONENT(GameViewController, LevelView) {
  TAVI_FIELDS(midStory, skeAnim1, skeFinish, animWenna2, animTaviSports, animTaviSteam, sprites);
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
  co_await PlayStartStory();

  After(1, [] { AdsManager::Instance()->ShowInterstitialWithLoading(); });
  OfferFirstStep(1.1f);
}

void GameViewController::ShowMidStory() {
  midStory->node()->SetLocalScale(1);
  bg->SetLocalScale(0);
}

void GameViewController::HideMidStory() {
  bg->SetLocalScale(1);
  // The garden returns even when the story no longer exists.
  if (midStory) midStory->node()->SetLocalScale(0);
}

Routine GameViewController::TellMidPassage(void (GameViewController::*then)()) {
  co_await midStory->PlayPassage();
  (this->*then)();
}

Routine GameViewController::StartFinishStory() {
  co_await WindDown();
  // Dressed before the story plays, so that its first picture already shows her outfit.
  DressForTheEvening();
  co_await PlayFinishStory();
}

}  // namespace tavi::Level2
