/*
 * Shows the hands that hint at a move and the buttons that pop in for a step. The hands are handed
 * on to Hand with world positions. A step button goes through OfferStep, which pops it in and ties
 * one action to its next click; whether it is inactive decides if a new offer is accepted.
 */
#include "engine/motion/tweens.h"
#include "engine/physics/collider.h"
#include "frame/widgets/hand.h"
#include "frame/widgets/ui_touch_scale.h"
#include "levelframe/page/game_page_manager.h"
#include "levelframe/ui/base_game_ui_controller.h"
#include "tools/drag/collision_trigger_tool.h"

namespace tavi {
namespace {

// False for a missing button too, so callers that test this need no null check.
bool IsHidden(Ref<Node> button) { return button && !button->IsActiveSelf(); }

/// It takes no touches until it has its full size.
void PopIn(Ref<Node> button) {
  const Ref<UITouchScale> touch = button->Get<UITouchScale>();
  // The button must carry a UITouchScale. It is enabled again only when the growth completes.
  touch->SetEnabled(false);
  // Here, and not as it is hidden: the wobble of that last press ends at full size.
  if (IsHidden(button)) button->SetLocalScale(0);
  button->SetActive(true);
  Scale(button, 1, 0.5f).SetEase(Ease::OutBack).OnComplete(touch, [touch] { touch->SetEnabled(true); });
}

}  // namespace

void BaseGameUIController::ShowHandTip(Vec3 start, Vec3 end, float moveTime) {
  Hand::ShowDrag(handTip, start, end, moveTime);
}

void BaseGameUIController::HideHandTip() { Hand::Hide(handTip); }

void BaseGameUIController::ShowDragToolHandTip(Vec3 toolPosition) {
  ShowHandTip(toolPosition, toolPosition + Vec3(2, 0, 0), 0.7f);
}

void BaseGameUIController::ShowCollisionTriggerToolHandTip(Ref<Node> tool) {
  const Ref<CollisionTriggerTool> trigger = tool->Get<CollisionTriggerTool>();
  // Only the first collider is pointed at; a tool without targets gets no hand.
  if (!trigger || trigger->colliders.empty()) return;
  ShowHandTip(tool->Position(), trigger->colliders.front()->node()->Position(), 3);
}

void BaseGameUIController::ShowHandClickTip(Vec3 position) { Hand::ShowAt(handClickTip, position); }

void BaseGameUIController::HideHandClickTip() { Hand::Hide(handClickTip); }

void BaseGameUIController::ShowNextStepBtn(Callback<> action) {
  if (!IsHidden(btnNext)) return;
  const Ref<GamePageManager> page = GamePageManager::gamePageInstance;
  if (page) page->PlayQuanpingsmallParticleAt(btnNext, false);
  OfferStep(btnNext, std::move(action));
}

void BaseGameUIController::ShowPrevStepBtn(Callback<> action) {
  if (IsHidden(btnPrev)) OfferStep(btnPrev, std::move(action));
}

void BaseGameUIController::OfferStep(Ref<Node> button, Callback<> action) {
  PopIn(button);
  const Ref<UITouchScale> touch = button->Get<UITouchScale>();
  // Drops handlers left from an earlier offer, so that one click runs only the newest action.
  touch->onTouchClick.Clear();
  touch->onTouchClick.AddOnce(this, [button, touch, action] {
    // The button is hidden before the action runs. An action that offers the same button again
    // would otherwise find it still active and be ignored.
    touch->SetEnabled(false);
    button->SetActive(false);
    action();
  });
}

void BaseGameUIController::ShowShareBtn() {
  // Unlike the step buttons, this one pops again even when it is already showing.
  if (btnShare) PopIn(btnShare);
}

void BaseGameUIController::ShowPrevBtn() {
  if (IsHidden(btnPrev)) PopIn(btnPrev);
}

}  // namespace tavi
