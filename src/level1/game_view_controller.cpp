#include "level1/game_view_controller.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "level1/stories.h"
#include "levelframe/indicators/progress_indicator.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/sprite/sprite_drag.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi::Level1 {

TAVI_COMPONENT(GameViewController, LevelView) {
  TAVI_FIELDS(progress, midStory, bg2, blackMask, animBaby, animBaby2, animBaby3, animBg2, hotSwitch, coldSwitch,
              babyTouch, waterPs, perfabsPao, toolsof2);
  TAVI_METHODS(OnToolWaterClick, OnClickHotSwitch, OnClickColdSwitch, OnBabyTouch, OnClickDuck, OnClickFish,
               OnClickPao);
  TAVI_METHODS(OnToolShowerGelHover, OnToolSoapHover, OnToolShowerStart, OnToolShowerEnd, OnToolShowerHover,
               OnToolTowelHover, OnClickBabyCloth);
  TAVI_METHODS(OnToolRoomClick, OnDragCarpet, OnDropSceneObject, OnPickPart, OnDropPart, OnAssemleHover, OnClickBell);
  TAVI_METHODS(OnToolMouthClick, OnChangeClothes, OnChangePacifier, OnClickFinish);
  TAVI_METHODS(OnToolMilkClick, OnToolBottleHover);
  TAVI_METHODS(OnToolSleepClick, OnToolQuiltHover, OnToolToyHover, OnToolHandleHover, OnDropHandle);
}

Routine GameViewController::ShowStory() {
  PlayTool("baby_smile", 1);
  PlayTool("baby_smile", 2);
  startStory->OnPlayAnimationCallBack.Add(this, [this](Ref<Node>, std::string name) { OnStoryAnimation(name); });
  co_await PlayStartStory();

  OfferFirstStep(1.2f);
}

void GameViewController::OnStoryAnimation(const std::string& animation) {
  if (animation == "3") {
    const Ref<Node> hurt = startStory->node()->Find("hurt");
    PlayTool("fall");
    hurt->Get<ParticleSystem>()->Play();
    Move(hurt, startStory->node()->Find("pos")->Position(), 0.5f);
  } else if (animation == "5") {
    PlayTool("magic5", 0.6f);
    After(0.5f, [this] {
      if (startStory) PlayTool("baby_smile");
    });
  }
}

Routine GameViewController::StartFinishStory() {
  co_await WindDown({.settle = 0.5f});
  gaming->SetLocalScale(0);
  for (const Ref<ParticleSystem> effect : pars) {
    effect->Stop();
    effect->Clear();
  }
  co_await PlayFinishStory();
}

// The dim keeps the same pace as the screen, and goes away at its own strength, ready for the next one.
Routine GameViewController::CloseDressing(Ref<Node> screen, float seconds, Ease ease) {
  const Ref<SpriteRenderer> dim = blackMask->Get<SpriteRenderer>();
  const Color dimmed = dim->color;
  Fade(dim, 0, seconds).SetEase(ease);
  co_await Scale(screen, 0, seconds).SetEase(ease);
  blackMask->SetActive(false);
  dim->color = dimmed;
}

}  // namespace tavi::Level1
