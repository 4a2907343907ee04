#include "level5/conch/make_conch_popup.h"

#include "engine/scene/describe.h"
#include "level5/game_view_controller.h"

namespace tavi::Level5 {
namespace {

enum Effect { kFound = 0, kHit = 2, kGlow = 3 };

constexpr int kShells = 4;

}  // namespace

TAVI_COMPONENT(MakeConchPopup, MiniGame) { TAVI_METHODS(OnClickConch, OnClickAim); }

Routine MakeConchPopup::Intro() {
  PointAtNext();
  co_return;
}

void MakeConchPopup::PointAtNext() { ShowHandClickTip(bg->Child(bg->ChildCount() - 1 - num_)); }

void MakeConchPopup::OnClickConch(Ref<Button> shell) {
  HideHandClickTip();
  shell->SetEnabled(false);
  DoMoveAway(shell->node());
  shell->InChildren<ParticleSystem>()->Play();
  PlayTool("throw");
  ++num_;
  PointAtNext();
  if (num_ < kShells) return;
  InBg("aim")->Get<Button>()->interactable = true;
  Say({"level5/tap_aim"});
}

Routine MakeConchPopup::OnClickAim(Ref<Button> aim) {
  HideHandClickTip();
  aim->SetEnabled(false);
  Scale(aim, 1, 0.5f).SetEase(Ease::Linear);
  co_await MoveLocal(aim, Vec3(0), 0.5f);

  par.at(kHit)->node()->SetPosition(aim->node()->Position());
  par.at(kHit)->Play();
  par.at(kGlow)->Play();
  par.at(kFound)->Play();
  PlayMagicLoop();
  DelayFinish(&GameViewController::OnEndConch, 1.2f);
}

}  // namespace tavi::Level5
