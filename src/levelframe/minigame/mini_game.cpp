/*
 * Carries a mini-game from its opening to its close, and holds the moves that its tools and hints
 * share. OnShow hooks up the tools, then starts the game's Intro and the watch for a still child.
 * A win runs through DelayFinish, CloseAsWon and Close, while a game given up comes straight to
 * Close; OnClose tells them apart by isFinish. The stored lines let the level's own instruction
 * return once the game has gone.
 */
#include "levelframe/minigame/mini_game.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas_group.h"
#include "frame/audio/audio_manager.h"
#include "levelframe/view/voice.h"

namespace tavi {
namespace {

// Fails at the lookup, with the parent's path and the missing one in the message, rather than
// later at the use of an empty reference.
Ref<Node> Require(const Node& parent, std::string_view path) {
  if (const Ref<Node> found = parent.Find(path)) return found;
  throw std::out_of_range(parent.Path() + " has no \"" + std::string(path) + "\"");
}

}  // namespace

TAVI_COMPONENT(MiniGame, BasePopUp) {
  TAVI_FIELDS(bg, bottom, handTip, handClickTip, tip, progress, par, watchers);
  TAVI_METHODS(ShowArrow, HideArrow, ShowYoYoTip, HideYoyo, HideHandTip, HideHandClickTip);
}

// Opening and closing

void MiniGame::ShowForStep(std::string_view name, Ref<Node> from, Callback<> won) {
  if (Show<MiniGame>(name, from)) return;
  Log::Error("the level goes on as if \"" + std::string(name) + "\" had been played: it cannot be opened");
  // Not at once: the step that opens it may still have things to do.
  const Ref<LevelView> level = LevelView::Current();
  // The wait has to run on the level, as there is no game to run it. Without a level, the callback
  // comes at once.
  if (!level) return won();
  level->After(0, [won = std::move(won)] { won(); });
}

void MiniGame::OnStart() {
  // Has to be read before Intro speaks, or the game's own line would be kept as the level's.
  levelsLine_ = Voice::Latest();
  BasePopUp::OnStart();
}

void MiniGame::OnShow() {
  BasePopUp::OnShow();
  // Search::All takes in the tools that are still parked and inactive, so a miss is answered for
  // those that come in later too.
  for (const Ref<CollisionTriggerTool> tool : node()->AllInChildren<CollisionTriggerTool>(Search::All)) {
    tool->onToolMissed.Add(this, [this, tool] { AnswerMiss(tool); });
  }
  Start(Intro());
  Start(WatchStillness(node()));
}

void MiniGame::DelayFinish(Callback<> hook, float hookDelay) {
  if (closing_) return;
  // Set at once, a second before isFinish, so that IsWaiting already says no while the game is
  // waiting to close.
  won_ = true;
  // Taken before the hook can make the level speak. Close leaves it alone after a win for the same
  // reason.
  lastLine_ = Voice::Latest();
  Start(CloseAsWon());
  After(hookDelay, std::move(hook));
}

Routine MiniGame::CloseAsWon() {
  // Slightly longer than the wait below, so no tap gets in between the wait and the closing.
  BlockLayer::ShowFor(1.1f);
  co_await Seconds(1);
  // Has to be set before the closing, because OnClose reads it to decide whether to call
  // OnGivenUp.
  isFinish = true;
  Close();
}

void MiniGame::Close() {
  if (std::exchange(closing_, true)) return;
  if (!won_) lastLine_ = Voice::Latest();
  Voice::DropWaiting();
  BasePopUp::Close();
}

void MiniGame::OnClose() {
  // If the game's line is still the latest, the level's earlier one takes its place again. If the
  // level has spoken since, perhaps from the hook, its new line stays.
  if (Voice::Latest() == lastLine_) Voice::MakeLatest(levelsLine_);
  if (!isFinish) OnGivenUp();
}

Ref<Node> MiniGame::InBottom(std::string_view path) const { return Require(*bottom, path); }

Ref<Node> MiniGame::InBg(std::string_view path) const { return Require(*bg, path); }

// Tools

Tween MiniGame::Unpark(Ref<Node> parked, float x) {
  parked->SetActive(true);
  PlaySound("UI/bowl_in");
  const Ref<CanvasGroup> group = parked->GetOrAdd<CanvasGroup>();
  // The tool cannot be grabbed while it slides, since a drag and the tween would both move it.
  group->hit = false;
  return MoveLocalX(parked, x, 0.5f).OnSettled(group, [group] { group->hit = true; });
}

Routine MiniGame::BringIn(Ref<Node> parked) {
  // Offered only after the slide, so that the hand starts from where the tool has come to rest.
  co_await Unpark(parked);
  Offer(parked);
}

void MiniGame::Offer(Ref<Node> tools) {
  for (const Ref<CanvasDrag> drag : tools->AllInChildren<CanvasDrag>()) {
    drag->SetEnabled(true);
    drag->SetCanDrag(true);
  }
  PointAgainWhenHome(tools);
  PointAtNext(tools);
}

void MiniGame::PointAgainWhenHome(Ref<Node> tools) {
  for (const Ref<CanvasDrag> drag : tools->AllInChildren<CanvasDrag>(Search::All)) {
    drag->OnTweenOverAction.Add(this, [this, drag] {
      if (!handTip->IsActive() && !handClickTip->IsActive()) PointAtNext(drag->node());
    });
  }
}

Routine MiniGame::OnToolMoveHover(Ref<CollisionTriggerTool> tool, HoverPose pose) {
  HideArrow(tool);
  co_await ToolMotion::MoveOntoTarget(tool, pose);
}

Routine MiniGame::SendHome(Ref<CollisionTriggerTool> tool, float during) {
  tool->SetDragEnable(false);
  tool->drager()->BackPosition(DragBackEffect::TweenPosition, during);
  // Waits exactly as long as the glide, so the tool cannot be caught halfway.
  co_await Seconds(during);
  tool->SetDragEnable(true);
}

Tween MiniGame::DoMoveAway(Ref<Node> tool) {
  if (const Ref<CollisionTriggerTool> trigger = tool->Get<CollisionTriggerTool>()) HideArrow(trigger);
  // The x is noted as the exit begins, and put back only after the tool is deactivated, so the
  // jump back is not seen.
  return ToolMotion::MoveAway(tool).OnComplete(tool, [tool, x = tool->Position().x] {
    tool->SetActive(false);
    const Vec3 outside = tool->Position();
    tool->SetPosition({x, outside.y, outside.z});
  });
}

// Hints

void MiniGame::ShowWayToTarget(Ref<CollisionTriggerTool> tool, int target) {
  ShowHandTip(tool, tool->colliders.at(target));
}

void MiniGame::PointAtNext(Ref<Node> tools) {
  for (const Ref<CollisionTriggerTool> tool : tools->AllInChildren<CollisionTriggerTool>()) {
    // Tools that are locked or already in the child's hand need no hint; the first of the others
    // that has a target gets it, and the search ends there.
    if (!tool->drager()->CanBePickedUp() || tool->drager()->IsHeld()) continue;
    if (const Ref<Collider> target = HintTarget(tool)) return ShowHandTip(tool, target);
    // One that no arrow marks is still the way.
    for (const Ref<Collider> target : tool->LiveTargets()) {
      if (target->node()->IsActive()) return ShowHandTip(tool, target);
    }
  }
}

void MiniGame::ShowYoYoTip(Ref<CollisionTriggerTool> tool) {
  // Entries of colliders can be empty, so the first that still refers to something is taken. With
  // none left, the swinging hand is hidden.
  const auto target = std::ranges::find_if(tool->colliders, &Ref<Collider>::operator bool);
  target == tool->colliders.end() ? HideYoyo() : SwingOver(*target, 0.5f, 5);
}

Ref<ParticleSystem> MiniGame::ProgressSparkle() const { return progress->handle->InChildren<ParticleSystem>(); }

void MiniGame::ShowProgress(float value) {
  // Shown and hidden by scale, so the slider's node is never deactivated here.
  progress->node()->SetLocalScale(1);
  progress->SetValue(value);
  ProgressSparkle()->Play();
}

void MiniGame::HideProgress() {
  progress->node()->SetLocalScale(0);
  ProgressSparkle()->Stop();
}

// Success

void MiniGame::PlayMagicLoop() {
  // Noted even outside a level, where no chime follows.
  NoteSuccess();
  if (const Ref<LevelView> level = LevelView::Current()) level->PlayMagicLoop();
}

void MiniGame::OnGoodfMusic() {
  if (const Ref<LevelView> level = LevelView::Current()) level->OnGoodfMusic();
}

void MiniGame::OnGoodffMusic() {
  if (const Ref<LevelView> level = LevelView::Current()) level->OnGoodffMusic();
}

void MiniGame::OnGoodTaviMusic() {
  if (const Ref<LevelView> level = LevelView::Current()) level->OnGoodTaviMusic();
}

// Unlike the paths of InBottom and InBg, this one may be missing: the result is then null.
Ref<ParticleSystem> MiniGame::Sparkle() const {
  const Ref<Node> sparkle = node()->Find("Container/effects/Sparkle");
  return sparkle ? sparkle->Get<ParticleSystem>() : nullptr;
}

}  // namespace tavi
