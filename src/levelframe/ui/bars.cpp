/*
 * Moves a level's side bars, its top buttons and other nodes on and off the screen with tweens. A
 * swap of bars is a timed chain: the tweens all start in one call, and their delays let one bar
 * leave before the other comes. The show and hide methods kill a bar's running tweens first,
 * because a slide out ends by deactivating the bar. PutInSecondBar loads a group of icons before
 * the second bar moves, and that group stays there until another is put in.
 */
#include <algorithm>

#include "engine/motion/tweens.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/toggle.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/block_layer.h"
#include "levelframe/page/game_page_manager.h"
#include "levelframe/ui/base_game_ui_controller.h"
#include "levelframe/ui/wiring.h"
#include "levelframe/view/base_game_view_controller.h"

namespace tavi {
namespace {

constexpr float kSlideTime = 0.4f;
// The entrance ends here, while ShowFirstBar slides to `firstBarStayPosX`, 90 by default. Both lie
// above 0, which IsFirstBarIn needs.
constexpr float kEntranceX = 85;
constexpr float kToolRunUp = 200;
constexpr int kMostBarTools = 6;
constexpr float kTopButtonY = -60;
constexpr float kRaisedButtonY = 80;
constexpr Vec2 kParkingPlace{2000, 2000};
constexpr float kScreenUnits = kScreenWidth / kPixelsPerUnit;

/// The bar's first child is its board.
std::vector<Ref<Node>> ToolsOn(const Node& bar) {
  std::vector<Ref<Node>> tools;
  // Whatever follows the sixth tool is left out as well: a bar with nine children gives children 1
  // to 6.
  for (int i = 1; i < bar.ChildCount() && i <= kMostBarTools; ++i) tools.push_back(bar.Child(i));
  return tools;
}

void Raise(Ref<Node> button) {
  if (button) MoveAnchoredY(button, kRaisedButtonY, kSlideTime).SetEase(Ease::InBack);
}

}  // namespace

Routine BaseGameUIController::ShowUI(float) {
  if (firstBar) co_await BringInFirstBar();
  co_await DropTopButtons();
}

Routine BaseGameUIController::BringInFirstBar() {
  const BlockLayer::Hold blocker;
  firstBar->SetActive(true);
  const std::vector<Ref<Node>> barTools = ToolsOn(*firstBar);
  // Each tool is set 200 to the left and later moves 200 to the right of that, so it ends where
  // the scene had placed it.
  for (const Ref<Node> tool : barTools) tool->SetAnchoredPosition(tool->AnchoredPosition() - Vec2(kToolRunUp, 0));
  co_await Seconds(0.4f);

  PlaySound("UI/RopeSwing");
  co_await Settled(MoveAnchoredX(firstBar, kEntranceX, kSlideTime).SetEase(Ease::OutBack));
  co_await Seconds(0.05f);

  // A tool starts every 0.1 seconds and takes 0.25 to arrive, so neighbours overlap.
  for (const Ref<Node> tool : barTools) {
    MoveAnchoredX(tool, kToolRunUp, 0.25f).Relative().SetEase(Ease::OutBack);
    PlaySound("UI/button_common");
    co_await Seconds(0.1f);
  }
}

Routine BaseGameUIController::DropTopButtons() {
  co_await Seconds(0.25f);
  PlaySound("UI/RopeSwing");
  DropIn(btnHome, 0.1f);
  for (const Ref<Node> button : topButtons) DropIn(button, 0.15f);
  DropIn(btnMoregame, 0.2f);
  PlaySound("UI/RopeSwing", 0.2f);
}

void BaseGameUIController::DropIn(Ref<Node> button, float delay) {
  if (button) MoveAnchoredY(button, kTopButtonY, 0.2f).SetEase(Ease::OutBack).SetDelay(delay);
}

void BaseGameUIController::RaiseTopButtons() {
  Raise(btnHome);
  Raise(btnMoregame);
  std::ranges::for_each(topButtons, Raise);
}

Tween BaseGameUIController::ShowFirstBar() {
  if (!firstBar) return {};
  firstBar->SetActive(true);
  // A slide out may still be under way, and its completion would deactivate the bar that has just
  // been shown.
  KillTweens(firstBar);
  PlaySound("UI/RopeSwing");
  return MoveAnchoredX(firstBar, firstBarStayPosX, kSlideTime).SetEase(Ease::OutBack);
}

Tween BaseGameUIController::HideFirstBar() {
  if (!firstBar) return {};
  PlaySound("UI/RopeSwing");
  return SlideFirstBarOut(0);
}

bool BaseGameUIController::IsFirstBarIn() const {
  // The sign of x tells the two resting places apart: by default 90 when shown and -90 when
  // hidden.
  return firstBar && firstBar->IsActive() && firstBar->AnchoredPosition().x > 0 && !IsTweening(firstBar);
}

// Does not test `firstBar`, so callers must. The bar stays active until the slide ends, or it
// would vanish at once.
Tween BaseGameUIController::SlideFirstBarOut(float delay) {
  KillTweens(firstBar);
  return MoveAnchoredX(firstBar, barHidePosX, kSlideTime)
      .SetEase(Ease::InBack)
      .SetDelay(delay)
      .OnComplete(this, [this] { firstBar->SetActive(false); });
}

Tween BaseGameUIController::ShowSecondBar(int index) {
  return index >= 0 && index < std::ssize(SecondIcons) ? ShowSecondBar(SecondIcons[index]) : Tween();
}

Tween BaseGameUIController::ShowSecondBar(std::string_view groupName) {
  for (const Ref<LayoutGroup> group : SecondIcons) {
    // Only vertical groups are matched; a horizontal one with the same name is passed over.
    if (group.As<VerticalLayoutGroup>() && group->node()->name == groupName) return ShowSecondBar(group);
  }
  return {};
}

Tween BaseGameUIController::ShowSecondBar(Ref<Node> group) {
  if (!m_SecondContent || !group) return {};
  PutInSecondBar(group);
  KillTweens(secondBar);
  KillTweens(group);

  // By the clock, the first bar leaves from 0.4 to 0.8 seconds, the second comes in from 1 to 1.4,
  // and the icons slide from 1.4 to 2.15. A change to one delay has to be carried through the
  // others.
  PlaySound("UI/tray_out", 0.4f);
  if (firstBar) SlideFirstBarOut(0.4f);
  PlaySound("UI/RopeSwing", 1);
  BlockLayer::ShowDuring(MoveAnchoredX(secondBar, secondBarStayPosX, kSlideTime).SetDelay(1), this);
  return MoveAnchoredY(group, 0, 0.75f).SetEase(Ease::InOutSine).SetDelay(1.4f);
}

void BaseGameUIController::PutInSecondBar(Ref<Node> group) {
  // This must come before the new group is attached. When that group is already in the content, it
  // is parked here too, and the lines below bring it back.
  for (const Ref<Node> former : m_SecondContent->Children()) {
    former->SetParent(secondIconParent);
    former->SetAnchoredPosition(kParkingPlace);
    former->SetActive(false);
  }
  secondBar->SetActive(true);
  group->SetActive(true);
  group->SetParent(m_SecondContent);
  group->SetLocalScale(1);

  const float height = group->Size().y;
  m_SecondContent->SetSize({m_SecondContent->Size().x, height});
  m_SecondContent->SetAnchoredPosition({0, 0});
  // The group starts half its height above its goal of 0: one 600 high starts at 300, and
  // ShowSecondBar slides it down from there.
  group->SetAnchoredPosition({0, height / 2});
}

void BaseGameUIController::HideSecondBar(bool showFirstBar) {
  if (!m_SecondContent || m_SecondContent->ChildCount() == 0) return;
  KillTweens(secondBar);
  PlaySound("UI/tray_out", 0.4f);
  MoveAnchoredX(secondBar, barHidePosX, kSlideTime)
      .SetDelay(0.4f)
      .OnComplete(this, &BaseGameUIController::PutSecondBarAway);

  // The second bar is gone after 0.8 seconds (a delay of 0.4 and a slide of 0.4), so the first
  // starts at 0.9.
  if (showFirstBar && firstBar) {
    firstBar->SetActive(true);
    KillTweens(firstBar);
    PlaySound("UI/RopeSwing", 0.9f);
    BlockLayer::ShowDuring(MoveAnchoredX(firstBar, firstBarStayPosX, kSlideTime).SetDelay(0.9f), this);
  }
  // The view is told at once, not when the slide ends. Child 0 is the group on show, since
  // PutInSecondBar clears out the former ones.
  if (const Ref<Node> view = GamePageManager::CurrentView()) Wiring::SendConfirmed(m_SecondContent->Child(0), view);
}

void BaseGameUIController::PutSecondBarAway() {
  for (const Ref<ToggleGroup> toggles : m_SecondContent->AllInChildren<ToggleGroup>()) toggles->SetAllOff();
  secondBar->SetActive(false);
  if (const Ref<Node> closeButton = secondBar->Find("CloseBtn")) closeButton->SetActive(false);
}

void BaseGameUIController::SetupTransform(Ref<Node> node, bool forceRight) {
  // The side follows the sign of x: with a screen S wide, a node at 3 goes to 3 + S and one at -3
  // to -3 - S.
  const bool left = node->Position().x < 0 && !forceRight;
  node->SetPosition(node->Position() + Vec3(left ? -kScreenUnits : kScreenUnits, 0, 0));
}

Tween BaseGameUIController::ShowTransform(Ref<Node> node, bool sound) {
  if (sound) PlaySound("UI/tray_in");
  node->SetActive(true);
  // Undoes SetupTransform without having stored anything: a node beyond half a screen to the right
  // moves left by S, any other moves right by S. This works for resting places less than half a
  // screen from the centre.
  const bool leftward = node->Position().x > kScreenUnits / 2;
  return MoveX(node, leftward ? -kScreenUnits : kScreenUnits, 0.7f).Relative().SetEase(Ease::OutBack);
}

Tween BaseGameUIController::HideTransform(Ref<Node> node, Exit exit) {
  if (exit.sound) PlaySound("UI/tray_out");
  // Moves by the same width as ShowTransform, which can therefore bring the node back to its
  // place. The node is still active when it is off screen.
  const bool leftward = exit.forceLeft || node->Position().x < 0;
  return MoveX(node, leftward ? -kScreenUnits : kScreenUnits, 0.7f).Relative().SetEase(Ease::InBack);
}

}  // namespace tavi
