/*
 * Leads the level through its stories: the opening, the middle story's passages between steps, and
 * the finish. A passage is played by AfterMidPassage, which waits for it and then calls the member
 * function it was given, so each passage names what comes next. Mini-games come back here through
 * methods such as OnEndOfCure, which either end a step or tell another passage.
 */
#include "level3/game_view_controller.h"

#include "engine/motion/skeleton.h"
#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/block_layer.h"
#include "levelframe/indicators/progress_indicator.h"
#include "tools/drag/drag_zone.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/paint/scribble_tool.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi::Level3 {

TAVI_COMPONENT(GameViewController, LevelView) {
  TAVI_FIELDS(progress, midStory, animShell, animWenna, animWenna2, animTavi, udt, bubbleGauge, rightChoice,
              wrongChoice);
  TAVI_METHODS(OnToolCleanClick, OnClickGrass, OnToolTweezersHover, OnToolBrushHover, OnEndBrush);
  TAVI_METHODS(OnToolOpenClick, OnToolPliersHover, OnToolBottle1Hover, OnToolBottle2Hover, OnToolBottle3Hover,
               OnToolBottle4Hover, OnToolBottle5Hover, OnToolBottle6Hover, OnToolSpoonHover, OnToolPosionBrushHover,
               OnToolMagicalPosionHover, OnToolPaoHover);
  TAVI_METHODS(OnToolFoodClick, OnToolGemHover, OnToolEnd, OnToolElectricClick, OnClickLeg, OnClickHurtLeg);
  TAVI_METHODS(OnToolRecoverMagicClick, OnClickShell, OnToolClipHover, OnPearPick, OnPearDrop, OnToolPearlHover,
               OnPenComplete, OnClickCircle, OnClickBook, OnToolSymbolHover);
  TAVI_METHODS(MakeRightChooze, MakeWrongChooze);
}

Routine GameViewController::ShowStory() {
  co_await PlayStartStory();
  bg->SetLocalScale(1);
  OfferFirstStep(1.2f);
}

Routine GameViewController::StartMidStory() {
  {
    const BlockLayer::Hold blocker;
    midStory->SetEnabled(true);
    HideFirstBar();
    co_await Seconds(0.5f);
  }
  // Started and not awaited, so that the lines below act while the passage is already playing.
  Start(AfterMidPassage(midStory->PlayPassage(), &GameViewController::EndOfStoryTool2));
  co_await Seconds(0.1f);
  midStory->node()->SetLocalScale(1);
  PlayTool("show", 4);
}

// `then` is called only after a passage has played: with no middle story, or one that isn't
// resting, the method returns without it.
void GameViewController::GoOnPlayMidStory(void (GameViewController::*then)()) {
  HideFirstBar();
  // A game played on its own, out of its step, finds the story not yet begun.
  if (!midStory || !midStory->IsResting()) return;
  if (midStory->mainSkAnimation) midStory->mainSkAnimation->SetTimeScale(1);
  Start(AfterMidPassage(midStory->PlayPassage(), then));
}

// The completion is taken by value, so it lives in the routine for as long as the passage lasts.
Routine GameViewController::AfterMidPassage(Completion passage, void (GameViewController::*then)()) {
  co_await passage;
  (this->*then)();
}

void GameViewController::EndOfTool3() {
  animWenna->node()->SetActive(true);
  animWenna->ChangeSlotDisplayIndex("mofazhen", -1);
  EndStep(kGemStep);
}

void GameViewController::OnEndOfCure() {
  // The legs and Wenna are hidden before the story goes on, and EndOfMidStory follows when its
  // passage is over.
  bg->Find("Legs")->SetActive(false);
  animWenna->node()->SetActive(false);
  GoOnPlayMidStory(&GameViewController::EndOfMidStory);
}

void GameViewController::EndOfMidStory() {
  WennaWaitsTired();
  // Closes the same step that the stone chain closes without a story.
  EndOfTool4();
  ShowFirstBar();
}

Routine GameViewController::StartFinishStory() {
  co_await WindDown({.settle = 0.8f});
  gaming->SetLocalScale(0);
  bg->SetActive(false);
  sceneTools->SetActive(false);
  // Added before the story is played, so that the callback is in place when "95_1" is reported;
  // other animations are ignored.
  finishStory->OnPlayAnimationCallBack.Add(this, [this](Ref<Node>, std::string name) {
    if (name != "95_1") return;
    After(3.3f, [this] {
      // Tested again, because the story may be gone when the 3.3 seconds are over.
      if (finishStory) finishStory->Skip();
    });
  });
  co_await PlayFinishStory();
}

}  // namespace tavi::Level3
