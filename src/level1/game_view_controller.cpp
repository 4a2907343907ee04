/*
 * Frames the level's play. ShowStory plays the start story and then offers the first step, while
 * StartFinishStory winds the play down, hides it and plays the finish story. The component table
 * lists the fields and the handlers of the steps. CloseDressing is shared scenery work, which
 * takes a dressing screen away and leaves blackMask ready for its next use.
 */
#include "level1/game_view_controller.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "levelframe/indicators/progress_indicator.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/sprite/sprite_drag.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi::Level1 {

TAVI_COMPONENT(GameViewController, LevelView) {
  TAVI_FIELDS(progress, midStory, bg2, blackMask, animBaby, animBaby2, animBaby3, animBg2, hotSwitch, coldSwitch,
              babyTouch, waterPs, perfabsPao, toolsof2, keeperBath, keeperRoom);
  TAVI_METHODS(OnToolWaterClick, OnClickHotSwitch, OnClickColdSwitch, OnBabyTouch, OnClickDuck, OnClickFish,
               OnClickPao);
  TAVI_METHODS(OnToolShowerGelHover, OnToolSoapHover, OnToolShowerStart, OnToolShowerEnd, OnToolShowerHover,
               OnToolTowelHover, OnClickBabyCloth);
  TAVI_METHODS(OnToolRoomClick, OnPickCarpet, OnDragCarpet, OnDropSceneObject, OnPickPart, OnDropPart, OnAssemleHover,
               OnClickBell);
  TAVI_METHODS(OnToolMouthClick, OnChangeClothes, OnChangePacifier);
  TAVI_METHODS(OnToolMilkClick, OnToolBottleHover);
  TAVI_METHODS(OnToolSleepClick, OnToolQuiltHover, OnToolToyHover, OnToolHandleHover, OnDropHandle);
}

Routine GameViewController::ShowStory() {
  co_await PlayStartStory();

  OfferFirstStep(1.2f);
}

Routine GameViewController::StartFinishStory() {
  co_await WindDown({.settle = 0.5f});
  gaming->SetLocalScale(0);
  // Stop ends the emission, and Clear takes away the particles already in the air, which would
  // otherwise drift over the story.
  for (const Ref<ParticleSystem> effect : pars) {
    effect->Stop();
    effect->Clear();
  }
  DressFinishStory();
  co_await PlayFinishStory();
}

// The dim keeps the same pace as the screen, and goes away at its own strength, ready for the next one.
Routine GameViewController::CloseDressing(Ref<Node> screen, float seconds, Ease ease) {
  const Ref<SpriteRenderer> dim = blackMask->Get<SpriteRenderer>();
  // Kept before the fade overwrites it. It is put back only once the mask is inactive, or the dim
  // would flash up again.
  const Color dimmed = dim->color;
  Fade(dim, 0, seconds).SetEase(ease);
  co_await Scale(screen, 0, seconds).SetEase(ease);
  blackMask->SetActive(false);
  dim->color = dimmed;
}

}  // namespace tavi::Level1
