/*
 * Runs what the levels have in common around their own steps: the start story, the offer of each
 * step's tool, hints, changes of stage and the finish story. A step begins with BeginStep and
 * closes with EndStep, whose celebration in the base class leads to OnStepUnlocked for the next
 * one. From there a line is said and NudgeTowards watches until the tool is taken. `tools` and
 * `checkTools` are indexed by the same step number, so both must follow the steps' order.
 */
#include "levelframe/view/level_view.h"

#include "bridge/ads/ads_loading_layer.h"
#include "bridge/plugin_manager.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/describe.h"
#include "engine/ui/pointer.h"
#include "frame/Bone2D/armature.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/block_layer.h"
#include "levelframe/page/game_page_manager.h"
#include "levelframe/story/level_story_base.h"
#include "levelframe/view/voice.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/sprite/sprite_drag_hover_listener.h"

namespace tavi {
namespace {

constexpr int kMagicSounds = 10;
constexpr float kCoverTime = 0.7f;
// A step's tool that is left alone: the hand comes this long after its line. Stagehand says the line again.
constexpr float kPointAfter = 2;

void SetShown(Ref<Node> stage, bool shown, const StageSwap& swap) {
  if (!stage) return;
  swap.deactivate ? stage->SetActive(shown) : stage->SetLocalScale(shown ? 1 : 0);
}

}  // namespace

TAVI_COMPONENT(LevelView, BaseGameViewController) {
  TAVI_FIELDS(gaming, sceneTools, tools, stepVoices, pars, mask, currentStage, bgMusic_Tool, bgMusic_FinishStory,
              watchers);
  TAVI_FIELDS(goodfMusic, goodffMusic, goodTaviMusic, awards);
  // Wiring looks handlers up by these described names. It logs nothing when an optional one is
  // missing, so leaving out OnToolsEnd would quietly lose the hint.
  TAVI_METHODS(OnToolsEnd, OnToolsMissed, ShowArrow, HideArrow, OkAll, PlayMagicLoop, OnGoodfMusic, OnGoodffMusic,
               OnGoodTaviMusic);
}

Ref<LevelView> LevelView::Current() { return GamePageManager::CurrentView().As<LevelView>(); }

Ref<BaseGameUIController> LevelView::UI() { return GamePageManager::CurrentUI(); }

void LevelView::Begin() {
  BaseGameViewController::Begin();
  for (const Ref<SpriteDragHoverListener> sprite : AllInChildren<SpriteDragHoverListener>(Search::All)) {
    sprite->onToolMissed.Add(this, [this, sprite] { AnswerMiss(sprite); });
  }
}

void LevelView::Destroyed() {
  Voice::DropWaiting();
  BaseGameViewController::Destroyed();
}

// Hints

Routine LevelView::OnToolsEnd(Ref<CollisionTriggerTool> tool) {
  if (!tool) co_return;
  const Ref<CanvasDrag> drag = tool->drager();
  co_await Seconds(drag->backDuring + 0.1f);
  // The state is read only after the wait, since the child may have picked the tool up again
  // meanwhile.
  if (!drag || !drag->CanBePickedUp() || drag->IsHeld()) co_return;
  if (const Ref<Collider> target = HintTarget(tool)) ShowWayBack(tool, target);
}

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

  // The old stage goes before the new one comes, so a stage that replaces itself ends up shown.
  // Each fade takes 0.7 s, and the swap falls between them, under the full mask.
  SetShown(std::exchange(currentStage, stage), false, swap);
  SetShown(stage, true, swap);
  swap.onCovered();
  co_await Fade(mask, 0, kCoverTime);
  mask->node()->SetActive(false);
}

void LevelView::OfferFirstStep(float delay) {
  After(delay, [this] {
    tools.at(0)->SetEnabled(true);
    ShowHandClickTip(tools.at(0));
    // CountSteps reports only steps that a finished one unlocks, so the first has to be announced
    // here.
    OnStepUnlocked(0);
  });
}

void LevelView::OfferNextStep() {
  if (const int next = StepsDone(); next < std::ssize(tools)) ShowHandClickTip(tools.at(next));
}

void LevelView::BeginStep(Ref<UIToolCompleteCheck> step) {
  // This also ends the step's NudgeTowards, which runs only while `touchEnable` holds.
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
  Start(NudgeTowards(step));
}

bool LevelView::CanPress(int step) const {
  const Ref<Node> tool = checkTools.at(step)->node();
  const Vec3 centre = Camera::Main()->WorldToScreen(Vec3(tool->WorldRect().Center(), 0));
  // Asks what a press at the middle of the tool would reach; a receiver below the tool in the tree
  // counts as the tool.
  const Ref<Node> receiver = Pointer::Receiver<PointerHandler>(Pointer::TopHit(Vec2(centre)));
  return receiver && (receiver == tool || receiver->IsUnder(tool));
}

Routine LevelView::NudgeTowards(int step) {
  const Ref<UIToolCompleteCheck> check = checkTools.at(step);
  // A press, speech or a cover restarts the two seconds: if the line ends at 10 s and nothing
  // follows, the hand comes at 12 s.
  float quietSince = Time::Now();
  while (check && check->touchEnable && !check->Complete()) {
    const float now = Time::Now();
    // Whatever covers the bar (a game of the toy box, a dialog, a blocker) is not the child waiting.
    if (Input::Pointer().pressed || Voice::IsSpeaking() || !CanPress(step)) quietSince = now;
    if (now - quietSince >= kPointAfter && !TapHand()->IsActive() && !DragHand()->IsActive()) {
      ShowHandClickTip(tools.at(step));
    }
    co_await NextFrame();
  }
}

void LevelView::OkAll() {
  for (const Ref<CanvasDrag> tool : tools) SetToolDone(tool);
}

void LevelView::PlayMagicLoop() {
  NoteSuccess();
  PlaySound("Magic/magic" + std::to_string(magicIndex_ + 1));
  // Runs from 0 to 9 and back to 0, so the sounds go from "magic1" to "magic10" and start over.
  magicIndex_ = (magicIndex_ + 1) % kMagicSounds;
}

// Stories

Routine LevelView::Tell(Ref<LevelStoryBase> story) {
  if (!story) co_return;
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
  if (sceneTools) Start(WatchStillness(sceneTools));
}

Routine LevelView::WindDown(WindDownWay way) {
  co_await Seconds(1.5f);
  const Ref<PluginManager> plugins = way.interstitial ? PluginManager::Instance() : nullptr;
  // When this returns false, or `way` asks for no interstitial, there is no layer to wait for and
  // the bar leaves at once.
  if (plugins && plugins->adsPlugin().ShowInterstitialWithLoading()) {
    co_await Until([] { return !Node::Root().InChildren<AdsLoadingLayer>(); });
  }
  HideFirstBar();
  UI()->RaiseTopButtons();
  co_await Seconds(way.settle);
  AudioManager::Instance()->PlayBgMusic(bgMusic_FinishStory);
}

Routine LevelView::PlayFinishStory() {
  const Ref<Node> page = finishStory;
  if (page) page->SetLocalScale(1);
  if (page && page->ChildCount() > 0) {
    finishStory->SetEnabled(true);
    co_await Tell(finishStory);
  }
  // Outside the condition, so a level without a finish story is completed too.
  OnGameDone();
}

}  // namespace tavi
