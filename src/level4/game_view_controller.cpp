/*
 * Carries the level from step to step: the start story, the passages of the mid story and the
 * finish story. A step's last routine calls StartMidStory or GoOnStory, and the EndOfStory method
 * for that passage then closes the step. Callbacks on the stories receive the name of the
 * animation being played and time extra sounds and sparkles by it. The mid story and the
 * background are shown and hidden by a scale of 1 or 0, which leaves their nodes active.
 */
#include "level4/game_view_controller.h"

#include "engine/motion/skeleton.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/block_layer.h"
#include "level4/stories.h"
#include "levelframe/indicators/progress_indicator.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi::Level4 {
namespace {

/// The finish story's silent row, in which the Tide Mirror comes up.
constexpr float kMirrorRises = 15.833f;

}  // namespace

TAVI_COMPONENT(GameViewController, LevelView) {
  TAVI_FIELDS(midStory, progress, animCoral, animWenna, animTavi);
  TAVI_METHODS(OnToolBookClick, OnChangeBasket, OnClickFinish, OnClickGrass, OnClickCoral, OnClickGlue,
               OnToolBrushHover, OnLeavesDrag, OnDragCoral, OnCoralLetGo, OnToolCoralHover);
  TAVI_METHODS(OnToolLightClick, OnToolSpoonHover, OnClickBottle, OnStriHover, OnToolWoodHover);
  TAVI_METHODS(OnToolAnimallClick, OnToolGemsClick, OnToolRakeHover, OnToolGemTweezersHover, OnToolPotClick,
               OnToolMagicPotHover);
}

Routine GameViewController::ShowStory() {
  PlayTool("swim", 0.5f);
  // Added before the story is played, so that its first animation is reported too.
  startStory->OnPlayAnimationCallBack.Add(this, [this](Ref<Node>, std::string name) { OnStartStoryAnimation(name); });
  co_await PlayStartStory();
  bg->SetLocalScale(1);
  OfferFirstStep(1);
}

// The brush, the spoon and the stick each go to one target first and then to another.
Ref<Collider> GameViewController::HintTarget(Ref<CollisionTriggerTool> tool) const {
  const std::string& name = tool->node()->name;
  if (name == "BrushTool") return tool->colliders[tool->node()->Find("0")->IsActiveSelf() ? 1 : 0];
  // The stick's target follows the alpha of its "color" image: at 0.5 the hint is colliders[0], at
  // 0.95 it is colliders[1].
  if (name == "WoodTool") return tool->colliders[tool->node()->Find("color")->Get<Image>()->color.a < 0.9f ? 0 : 1];
  // With its "color" inactive, the spoon is sent to the first live target other than colliders[0].
  // If there is none, or "color" is active, the base class chooses.
  if (name == "SpoonTool" && !tool->node()->Find("color")->IsActiveSelf()) {
    for (const Ref<Collider> powder : tool->LiveTargets()) {
      if (powder != tool->colliders[0]) return powder;
    }
  }
  return LevelView::HintTarget(tool);
}

// The start story destroys itself at its end: what comes after that is dropped.
void GameViewController::OnStartStoryAnimation(const std::string& animation) {
  const Ref<LevelStoryBase> story = startStory;
  if (animation == "164") {
    After(3, [story] {
      if (!story) return;
      PlayTool("magic_m");
      story->node()->Find("shining")->Get<ParticleSystem>()->Play();
    });
  } else if (animation == "160") {
    After(3, [this, story] {
      if (!story) return;
      const Ref<ParticleSystem> spark = pars[kStartSpark];
      spark->node()->SetActive(true);
      spark->Play();
      PlayTool("elec");
      After(0.8f, [spark] { spark->node()->SetActive(false); });
    });
  }
}

Ref<Node> GameViewController::Stage(int number) const { return bg->Find(std::to_string(number)); }

// This class does not override PlayMagicLoop as DeepGame does, so the gestures have to be asked
// for separately through Praise.
void GameViewController::Cheer(Effect effect, Aim place) {
  PlayAt(pars[effect], place);
  PlayMagicLoop();
  Praise();
}

void GameViewController::Praise() {
  React(animWenna, "pleased");
  React(animTavi, "clap");
}

void GameViewController::Rejoice() {
  React(animWenna, "cheer");
  React(animTavi, "cheer");
}

// The mid story

Routine GameViewController::StartMidStory() {
  // Lasts as long as the wait below, so the block covers the pause before the story appears.
  BlockLayer::ShowFor(1);
  co_await Seconds(1);
  midStory->node()->SetLocalScale(1);
  // Must come before StartStory, or an animation begun by that call would go unheard.
  midStory->OnPlayAnimationCallBack.Add(this, [this](Ref<Node>, std::string name) { OnMidStoryAnimation(name); });
  midStory->StartStory();
  if (midStory->mainSkAnimation) midStory->mainSkAnimation->SetTimeScale(1);
}

void GameViewController::OnMidStoryAnimation(const std::string& animation) {
  if (animation == "180") {
    PlayTool("show2", 0.5f);
  } else if (animation == "181") {
    PlayTool("piu", 4);
  } else if (animation == "185") {
    After(3.5f, [this] {
      pars[kGemShine]->Play();
      PlayTool("gem");
    });
  } else if (animation == "194") {
    pars[kMidSparkle]->Play();
  } else if (animation == "192") {
    After(1, [this] {
      pars[kGemGlint]->Play();
      PlayTool("gem");
    });
  }
}

// Scales the background to 0 shortly after the passage begins. OnEndOfStory2, OnEndOfStory3 and
// OnEndOfStory4 set it back to 1; EndOfStory1 has no need to, since StartMidStory leaves the
// background as it is.
void GameViewController::GoOnStory() {
  midStory->GoOnStory();
  After(0.2f, [this] {
    bg->SetLocalScale(0);
    HideFirstBar();
  });
}

void GameViewController::EndOfStory1() {
  midStory->node()->SetLocalScale(0);
  // The stages swap while the step closes: the coral garden's methods look in stage 0, the gems of
  // step 4 in stage 1.
  Stage(0)->SetActive(false);
  Stage(1)->SetActive(true);
  EndStep(kBookStep);
}

void GameViewController::OnEndOfStory2() {
  Stage(1)->Find("black")->SetActive(false);
  midStory->node()->SetLocalScale(0);
  bg->SetLocalScale(1);
  EndStep(kLightStep);
}

void GameViewController::OnEndOfStory3() {
  midStory->node()->SetLocalScale(0);
  bg->SetLocalScale(1);
  EndStep(kAnimallStep);
}

void GameViewController::OnEndOfStory4() {
  bg->SetLocalScale(1);
  EndStep(kGemsStep);
}

// The end

Routine GameViewController::StartFinishStory() {
  co_await WindDown();
  sceneTools->SetActive(false);
  finishStory->node()->SetActive(true);
  PlaySound("Sounds/LV4/walk", 4);
  // A skip after the story's end does nothing, so the level is completed once.
  finishStory->OnPlayAnimationCallBack.Add(this, [this](Ref<Node>, std::string name) {
    // The story is captured by value, so the delayed skip holds its own handle to it.
    if (name == "125_1") After(kMirrorRises, [story = finishStory] { story->Skip(); });
  });
  co_await PlayFinishStory();
}

}  // namespace tavi::Level4
