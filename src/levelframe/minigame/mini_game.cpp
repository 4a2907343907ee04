#include "levelframe/minigame/mini_game.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas_group.h"
#include "frame/audio/audio_manager.h"
#include "levelframe/view/voice.h"

namespace tavi {
namespace {

constexpr float kRestingFinger = 1.5f;
constexpr float kPatience = 8;
constexpr int kRemindersInARow = 2;

Ref<Node> Require(const Node& parent, std::string_view path) {
  if (const Ref<Node> found = parent.Find(path)) return found;
  throw std::out_of_range(parent.Path() + " has no \"" + std::string(path) + "\"");
}

/// A tool caught on its way in would take that spot for its home, and the step that waits for it would never go on.
Tween Untouchable(Ref<Node> tool, Tween arrival) {
  const Ref<CanvasGroup> group = tool->GetOrAdd<CanvasGroup>();
  group->hit = false;
  return arrival.OnSettled(group, [group] { group->hit = true; });
}

void ScaleArrow(Ref<Collider> target, float scale) {
  if (const Ref<Node> arrow = target->node()->Find("UIArrow")) arrow->SetLocalScale(scale);
}

}  // namespace

TAVI_COMPONENT(MiniGame, BasePopUp) {
  TAVI_FIELDS(bg, bottom, handTip, handClickTip, tip, progress, par);
  TAVI_METHODS(ShowArrow, HideArrow, ShowYoYoTip, HideYoyo, HideHandTip, HideHandClickTip);
}

// Opening and closing

void MiniGame::OnShow() {
  BasePopUp::OnShow();
  Start(Intro());
  Start(RemindWhenStill());
}

void MiniGame::DelayFinish(Callback<> hook, float hookDelay) {
  if (closing_) return;
  Start(CloseAsWon());
  After(hookDelay, std::move(hook));
}

Routine MiniGame::CloseAsWon() {
  BlockLayer::ShowFor(1.1f);
  co_await Seconds(1);
  isFinish = true;
  Close();
}

void MiniGame::Close() {
  if (std::exchange(closing_, true)) return;
  Voice::DropWaiting();
  BasePopUp::Close();
}

void MiniGame::OnClose() {
  if (!isFinish) OnGivenUp();
}

Ref<Node> MiniGame::InBottom(std::string_view path) const { return Require(*bottom, path); }

Ref<Node> MiniGame::InBg(std::string_view path) const { return Require(*bg, path); }

// Tools

Tween MiniGame::ObsDomoveInAndWait(Ref<Node> tool, const Entrance& entrance) {
  PlaySound("UI/bowl_in", entrance.delay + 0.2f);
  const Tween slide = Untouchable(tool, ToolMotion::SlideIn(tool, entrance.delay, entrance.punch));
  return ThenPoint(slide, tool, entrance.aim, handTip);
}

Tween MiniGame::ToolJumpIn(Ref<Node> tool, const Entrance& entrance) {
  BlockLayer::ShowFor(entrance.delay + 0.9f);
  PlaySound("UI/bowl_in", entrance.delay + 0.3f);
  const Ref<BaseGameUIController> ui = LevelView::UI();
  return ThenPoint(ToolMotion::JumpIn(tool, entrance.delay), tool, entrance.aim, ui ? ui->handTip : nullptr);
}

Tween MiniGame::Unpark(Ref<Node> parked, float x) {
  parked->SetActive(true);
  PlaySound("UI/bowl_in");
  return Untouchable(parked, MoveLocalX(parked, x, 0.5f));
}

Routine MiniGame::BringIn(Ref<Node> parked) {
  co_await Unpark(parked);
  Offer(parked);
}

void MiniGame::Offer(Ref<Node> tools) {
  for (const Ref<CanvasDrag> drag : tools->AllInChildren<CanvasDrag>()) {
    drag->SetEnabled(true);
    drag->SetCanDrag(true);
    drag->OnTweenOverAction.Add(this, [this, drag] {
      if (!handTip->IsActive()) PointAtNext(drag);
    });
  }
  PointAtNext(tools);
}

Routine MiniGame::OnToolMoveHover(Ref<CollisionTriggerTool> tool, HoverPose pose) {
  HideArrow(tool);
  co_await ToolMotion::MoveOntoTarget(tool, pose);
}

Routine MiniGame::SendHome(Ref<CollisionTriggerTool> tool, float during) {
  tool->SetDragEnable(false);
  tool->drager()->BackPosition(DragBackEffect::TweenPosition, during);
  co_await Seconds(during);
  tool->SetDragEnable(true);
}

Tween MiniGame::DoMoveAway(Ref<Node> tool) {
  if (const Ref<CollisionTriggerTool> trigger = tool->Get<CollisionTriggerTool>()) HideArrow(trigger);
  return ToolMotion::MoveAway(tool).OnComplete(tool, [tool, x = tool->Position().x] {
    tool->SetActive(false);
    const Vec3 outside = tool->Position();
    tool->SetPosition({x, outside.y, outside.z});
  });
}

// Hints

Routine MiniGame::RemindWhenStill() {
  float touchedAt = Time::Now();
  float spokenAt = Time::Now();
  int reminders = 0;
  while (!closing_) {
    const float now = Time::Now();
    if (const PointerState& finger = Input::Pointer(); finger.pressed || (finger.held && finger.moved)) {
      touchedAt = now;
      reminders = 0;
    }
    if (Voice::IsSpeaking()) spokenAt = now;

    if (now - touchedAt >= kRestingFinger && !handTip->IsActive() && !tip->IsActive()) PointForHeldTool();
    if (now - std::max(touchedAt, spokenAt) >= kPatience && reminders < kRemindersInARow) {
      ++reminders;
      Voice::SayAgain();
    }
    co_await NextFrame();
  }
}

/// A tool works only while it moves, so the hand rubs over its target.
void MiniGame::PointForHeldTool() {
  for (const Ref<CollisionTriggerTool> tool : node()->AllInChildren<CollisionTriggerTool>()) {
    if (!tool->drager()->IsHeld()) continue;
    for (const Ref<Collider> target : tool->LiveTargets()) {
      if (NeedsArrow(target)) return ShowYoyoTip(target, 0.5f, 3);
    }
  }
}

void MiniGame::ShowHandTip(Aim from, Aim to, float during) {
  Hand::ShowDrag(handTip, from.Point().value(), to.Point().value(), during);
}

void MiniGame::ShowWayToTarget(Ref<CollisionTriggerTool> tool, int target) {
  ShowHandTip(tool, tool->colliders.at(target));
}

void MiniGame::PointAtNext(Ref<Node> tools) {
  for (const Ref<CollisionTriggerTool> tool : tools->AllInChildren<CollisionTriggerTool>()) {
    if (!tool->drager()->CanBePickedUp() || tool->drager()->IsHeld()) continue;
    if (const auto targets = tool->LiveTargets(); !targets.empty()) return ShowHandTip(tool, targets.front());
  }
}

void MiniGame::ShowYoyoHandTip(Aim from, Aim to, Swing swing) {
  Hand::ShowSwing(handTip, from.Point().value(), to.Point().value(), swing);
}

void MiniGame::ShowHandClickTip(Aim place) { Hand::ShowAt(handClickTip, place.Point().value()); }

void MiniGame::ShowYoyoTip(Aim place, float reach, int legs) {
  const Vec3 middle = place.Point().value();
  const Vec3 side{reach, 0, 0};
  Hand::ShowSwing(tip, middle - side, middle + side, {.legs = legs, .ease = Ease::OutQuad});
}

void MiniGame::ShowYoYoTip(Ref<CollisionTriggerTool> tool) {
  const auto target = std::ranges::find_if(tool->colliders, &Ref<Collider>::operator bool);
  target == tool->colliders.end() ? HideYoyo() : ShowYoyoTip(*target, 0.5f, 5);
}

void MiniGame::ShowArrow(Ref<CollisionTriggerTool> tool) {
  for (const Ref<Collider> target : tool->colliders) {
    if (target && NeedsArrow(target)) ScaleArrow(target, 1);
  }
}

void MiniGame::HideArrow(Ref<CollisionTriggerTool> tool) {
  for (const Ref<Collider> target : tool->colliders) {
    if (target) ScaleArrow(target, 0);
  }
}

Ref<ParticleSystem> MiniGame::ProgressSparkle() const { return progress->handle->InChildren<ParticleSystem>(); }

void MiniGame::ShowProgress(float value) {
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
  if (const Ref<LevelView> level = LevelView::Current()) level->PlayMagicLoop();
}

void MiniGame::OnGoodTaviMusic() {
  if (const Ref<LevelView> level = LevelView::Current()) level->OnGoodTaviMusic();
}

void MiniGame::Celebrate(int effect, Aim place) const {
  PlayAt(par.at(effect), place);
  PlayMagicLoop();
}

}  // namespace tavi
