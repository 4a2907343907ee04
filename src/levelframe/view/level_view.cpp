#include "levelframe/view/level_view.h"

#include "engine/input/input.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/block_layer.h"
#include "levelframe/page/game_page_manager.h"
#include "levelframe/story/level_story_base.h"
#include "levelframe/view/voice.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi {
namespace {

constexpr int kMagicSounds = 10;
constexpr float kCoverTime = 0.7f;
constexpr float kRestingFinger = 1.5f;

void ScaleArrows(const CollisionTriggerTool& tool, float scale) {
  for (const Ref<Collider> target : tool.colliders) {
    if (const Ref<Node> arrow = target ? target->node()->Find("Arrow") : nullptr) arrow->SetLocalScale(scale);
  }
}

void SetShown(Ref<Node> stage, bool shown, const StageSwap& swap) {
  if (!stage) return;
  swap.deactivate ? stage->SetActive(shown) : stage->SetLocalScale(shown ? 1 : 0);
}

/// A tool works only while it moves. When one has put the hand away and is then held still, the hand shows how to rub.
Routine WatchForRestingFinger(Ref<Node> sceneTools) {
  constexpr Vec3 kReach{0.5f, 0, 0};
  for (float movedAt = Time::Now();;) {
    co_await NextFrame();
    if (const PointerState& finger = Input::Pointer(); !finger.held || finger.moved) movedAt = Time::Now();
    if (Time::Now() - movedAt < kRestingFinger || LevelView::UI()->handTip->IsActive()) continue;
    for (const Ref<CollisionTriggerTool> tool : sceneTools->AllInChildren<CollisionTriggerTool>()) {
      if (!tool->drager()->IsHeld() || tool->LiveTargets().empty()) continue;
      const Vec3 middle = tool->LiveTargets().front()->node()->Position();
      LevelView::ShowYoyoHandTip(middle - kReach, middle + kReach, {.legs = 3});
    }
  }
}

}  // namespace

TAVI_COMPONENT(LevelView, BaseGameViewController) {
  TAVI_FIELDS(gaming, sceneTools, tools, stepVoices, pars, mask, currentStage, bgMusic_Tool, bgMusic_FinishStory);
  TAVI_FIELDS(goodfMusic, goodffMusic, goodTaviMusic, awards);
  TAVI_METHODS(OnToolsEnd, ShowArrow, HideArrow, OkAll, PlayMagicLoop, OnGoodfMusic, OnGoodffMusic, OnGoodTaviMusic);
}

Ref<LevelView> LevelView::Current() { return GamePageManager::CurrentView().As<LevelView>(); }

Ref<BaseGameUIController> LevelView::UI() { return GamePageManager::CurrentUI(); }

void LevelView::Destroyed() {
  Voice::DropWaiting();
  BaseGameViewController::Destroyed();
}

// Hints

void LevelView::ShowHandTip(Aim from, Aim to, float during) {
  UI()->ShowHandTip(from.Point().value(), to.Point().value(), during);
}

void LevelView::ShowYoyoHandTip(Aim from, Aim to, Swing swing) {
  Hand::ShowSwing(UI()->handTip, from.Point().value(), to.Point().value(), swing);
}

void LevelView::HideHandTip() {
  UI()->HideHandTip();
  Voice::DropWaiting();
}

void LevelView::ShowHandClickTip(Aim place) { UI()->ShowHandClickTip(place.Point().value()); }

void LevelView::HideHandClickTip() {
  UI()->HideHandClickTip();
  Voice::DropWaiting();
}

void LevelView::OfferTap(Ref<SpriteTouch> touch) {
  touch->node()->SetActive(true);
  touch->SetEnabled(true);
  ShowHandClickTip(touch);
}

void LevelView::TakeTap(Ref<SpriteTouch> touch) {
  touch->SetEnabled(false);
  HideHandClickTip();
}

Routine LevelView::OnToolsEnd(Ref<CollisionTriggerTool> tool) {
  if (!tool) co_return;
  const Ref<CanvasDrag> drag = tool->drager();
  co_await Seconds(drag->backDuring + 0.1f);
  if (!drag || !drag->CanBePickedUp() || drag->IsHeld() || tool->LiveTargets().empty()) co_return;
  ShowHandTip(tool, tool->LiveTargets().front());
}

void LevelView::ShowArrow(Ref<CollisionTriggerTool> tool) { ScaleArrows(*tool, 1); }

void LevelView::HideArrow(Ref<CollisionTriggerTool> tool) { ScaleArrows(*tool, 0); }

// Steps

Ref<CollisionTriggerTool> LevelView::SceneTool(std::string_view name) const {
  return sceneTools->Find(name)->Get<CollisionTriggerTool>();
}

Routine LevelView::ShowStage(Ref<Node> stage, StageSwap swap) {
  const BlockLayer::Hold blocker;
  mask->node()->SetAsLastSibling();
  mask->node()->SetActive(true);
  mask->color.a = 0;
  co_await Fade(mask, 1, kCoverTime);

  SetShown(std::exchange(currentStage, stage), false, swap);
  SetShown(stage, true, swap);
  swap.onCovered();
  co_await Fade(mask, 0, kCoverTime);
  mask->node()->SetActive(false);
}

void LevelView::BeginStep(Ref<UIToolCompleteCheck> step) {
  step->SetTouchEnable(false);
  HideHandClickTip();
  HideFirstBar();
}

void LevelView::EndStep(int step) {
  ShowFirstBar();
  SetToolDone(tools.at(step));
}

void LevelView::OnStepUnlocked(int step) {
  if (step < std::ssize(stepVoices)) Voice::SayNext(stepVoices[step]);
}

void LevelView::OkAll() {
  for (const Ref<CanvasDrag> tool : tools) SetToolDone(tool);
}

void LevelView::PlayMagicLoop() {
  PlaySound("Magic/magic" + std::to_string(magicIndex_ + 1));
  magicIndex_ = (magicIndex_ + 1) % kMagicSounds;
}

// Stories

Routine LevelView::Tell(Ref<LevelStoryBase> story) {
  After(0.2f, [story] {
    if (story && story->mainSkAnimation) story->mainSkAnimation->SetTimeScale(1);
  });
  co_await story->PlayThrough();
}

Routine LevelView::PlayStartStory() {
  PlaySound("UI/RopeSwing");
  co_await Tell(startStory);
  AudioManager::Instance()->PlayBgMusic(bgMusic_Tool);
  gaming->SetLocalScale(1);
  if (sceneTools) Start(WatchForRestingFinger(sceneTools));
}

Routine LevelView::WindDown() {
  co_await Seconds(1.5f);
  HideFirstBar();
  UI()->RaiseTopButtons();
  co_await Seconds(0.5f);
  AudioManager::Instance()->PlayBgMusic(bgMusic_FinishStory);
}

Routine LevelView::PlayFinishStory() {
  const Ref<Node> page = finishStory;
  page->SetLocalScale(1);
  if (page->ChildCount() > 0) {
    finishStory->SetEnabled(true);
    co_await Tell(finishStory);
  }
  OnGameDone();
}

}  // namespace tavi
