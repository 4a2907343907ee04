#include "level3/game_view_controller.h"

#include "engine/motion/skeleton.h"
#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/block_layer.h"
#include "level3/stories.h"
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
  PlayTool("magic_choose", 4);
  PlayTool("pain", 2.5f);
  startStory->OnPlayAnimationCallBack.Add(this, [this](Ref<Node>, std::string name) { OnStoryAnimation(name); });
  co_await PlayStartStory();
  bg->SetLocalScale(1);
  OfferFirstStep(1.2f);
}

// The start story has its sounds in its own table; the steps listen to the middle one's.
void GameViewController::OnStoryAnimation(const std::string& /*animation*/) {}

void GameViewController::OnMidStoryAnimation(const std::string& animation) {
  if (animation == "140") {
    PlayTool("fall");
    pars[kMiddleFall]->Play();
    After(2, [this] {
      pars[kMiddleFall]->Stop();
      pars[kMiddleFall]->Clear();
    });
  } else if (animation == "139") {
    PlayTool("xiu", 1.5f);
    PlayTool("magic_fire");
  }
}

Routine GameViewController::StartMidStory() {
  {
    const BlockLayer::Hold blocker;
    midStory->SetEnabled(true);
    HideFirstBar();
    midStory->OnPlayAnimationCallBack.Add(this, [this](Ref<Node>, std::string name) { OnMidStoryAnimation(name); });
    co_await Seconds(0.5f);
  }
  midStory->StartStory();
  co_await Seconds(0.1f);
  midStory->node()->SetLocalScale(1);
  PlayTool("show", 4);
}

void GameViewController::GoOnPlayMidStory() {
  HideFirstBar();
  if (midStory->mainSkAnimation) midStory->mainSkAnimation->SetTimeScale(1);
  midStory->GoOnPlay();
}

void GameViewController::EndOfTool3() {
  midStory->node()->SetLocalScale(0);
  animWenna->node()->SetActive(true);
  animWenna->ChangeSlotDisplayIndex("mofazhen", -1);
  EndStep(kGemStep);
}

void GameViewController::OnEndOfCure() {
  bg->Find("Legs")->SetActive(false);
  animWenna->node()->SetActive(false);
  GoOnPlayMidStory();
}

Routine GameViewController::StartFinishStory() {
  co_await WindDown({.settle = 0.8f});
  gaming->SetLocalScale(0);
  bg->SetActive(false);
  sceneTools->SetActive(false);
  finishStory->OnPlayAnimationCallBack.Add(this, [this](Ref<Node>, std::string name) {
    if (name != "95_1") return;
    After(3.3f, [this] {
      if (finishStory) finishStory->Skip();
    });
  });
  co_await PlayFinishStory();
}

}  // namespace tavi::Level3
