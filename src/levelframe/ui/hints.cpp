#include "engine/motion/tweens.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "frame/widgets/ui_touch_scale.h"
#include "levelframe/page/game_page_manager.h"
#include "levelframe/ui/base_game_ui_controller.h"
#include "tools/drag/collision_trigger_tool.h"

namespace tavi {
namespace {

bool IsHidden(Ref<Node> button) { return button && !button->IsActiveSelf(); }

/// It takes no touches until it has its full size.
void PopIn(Ref<Node> button) {
  const Ref<UITouchScale> touch = button->Get<UITouchScale>();
  touch->SetEnabled(false);
  button->SetActive(true);
  Scale(button, 1, 0.5f).SetEase(Ease::OutBack).OnComplete(touch, [touch] { touch->SetEnabled(true); });
}

}  // namespace

void BaseGameUIController::ShowHandTip(Vec3 start, Vec3 end, float moveTime) {
  if (!handTip) return;
  HideHandTip();
  handTip->SetActive(true);
  handTip->SetPosition(start);
  handTip->SetAsLastSibling();
  const Ref<Image> hand = handTip->InChildren<Image>();
  hand->color = Color::White();
  handLoop_ = Sequence()
                  .Then(Fade(hand, 1, 0.2f))
                  .Then(Move(handTip, end, moveTime).SetEase(Ease::OutSine))
                  .Then(Fade(hand, 0, 0.2f))
                  .Pause(0.2f)
                  .SetLoops(kForever);
}

void BaseGameUIController::HideHandTip() {
  if (!handTip) return;
  handLoop_.Kill();
  KillTweens(handTip);
  handTip->SetActive(false);
}

void BaseGameUIController::ShowDragToolHandTip(Vec3 toolPosition) {
  ShowHandTip(toolPosition, toolPosition + Vec3(2, 0, 0), 0.7f);
}

void BaseGameUIController::ShowCollisionTriggerToolHandTip(Ref<Node> tool) {
  const Ref<CollisionTriggerTool> trigger = tool->Get<CollisionTriggerTool>();
  if (!trigger || trigger->colliders.empty()) return;
  ShowHandTip(tool->Position(), trigger->colliders.front()->node()->Position(), 3);
}

void BaseGameUIController::ShowHandClickTip(Vec3 position) {
  if (!handClickTip) return;
  handClickTip->SetAsLastSibling();
  handClickTip->SetPosition(position);
  handClickTip->SetActive(true);
}

void BaseGameUIController::HideHandClickTip() {
  if (handClickTip) handClickTip->SetActive(false);
}

void BaseGameUIController::ShowNextStepBtn(Callback<> action) {
  if (!IsHidden(btnNext)) return;
  if (const Ref<GamePageManager> page = GamePageManager::gamePageInstance)
    page->PlayQuanpingsmallParticleAt(btnNext, false);
  OfferStep(btnNext, std::move(action));
}

void BaseGameUIController::ShowPrevStepBtn(Callback<> action) {
  if (IsHidden(btnPrev)) OfferStep(btnPrev, std::move(action));
}

void BaseGameUIController::OfferStep(Ref<Node> button, Callback<> action) {
  button->SetLocalScale(0);
  PopIn(button);
  const Ref<UITouchScale> touch = button->Get<UITouchScale>();
  touch->onTouchClick.Clear();
  touch->onTouchClick.AddOnce(this, [button, touch, action] {
    touch->SetEnabled(false);
    button->SetActive(false);
    action();
  });
}

void BaseGameUIController::ShowShareBtn() {
  if (btnShare) PopIn(btnShare);
}

void BaseGameUIController::ShowPrevBtn() {
  if (IsHidden(btnPrev)) PopIn(btnPrev);
}

}  // namespace tavi
