/*
 * Runs a mini-game in which one torch searches a body twice. Its red light brings out the liver in
 * ShowBubble, which then shows the torch's switch; OnClickSwitch turns the light purple, and
 * FindSorePlace ends the game. Both searches arrive through the same hover handler, and
 * isFindLiver_ decides which of them runs and how the torch looks when picked up.
 */
#include "level1/liver/make_liver_popup.h"

#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"
#include "level1/game_view_controller.h"
#include "tools/masks/ui_mask.h"

namespace tavi::Level1 {
namespace {

constexpr char kSwitchClick[] = "Sounds/Lv1/light";
// White at alpha 0, so that a tint from here to white changes the alpha alone and the picture does
// not darken on the way.
constexpr Color kClear{1, 1, 1, 0};
constexpr Color kRed{1, 0, 0, 1};
/// From here the beam lands on the middle of the target.
const HoverPose kShining{.offset = {0.9f, -1.3f}, .during = 0.5f};

Ref<Bone2D::Armature> LookOf(Ref<Node> torch) { return torch->InChildren<Bone2D::Armature>(); }

Ref<ParticleSystem> RedLightOf(Ref<Node> torch) { return torch->Find("RedLight")->Get<ParticleSystem>(); }

// A hidden button is both disabled and scaled to 0, while its node stays active.
void ShowButton(Ref<Button> button, bool shown) {
  button->SetEnabled(shown);
  button->node()->SetLocalScale(shown ? 1 : 0);
}

}  // namespace

TAVI_COMPONENT(MakeLiverPopup, MiniGame) {
  TAVI_FIELDS(animBody, wenna);
  TAVI_METHODS(OnToolFlashlightStart, OnToolFlashlightEnd, OnToolFlashLightHover, OnClickSwitch);
}

void MakeLiverPopup::OnStart() {
  animBody->GetSlot("liver")->color = kClear;
  MiniGame::OnStart();
}

// There may be no level behind the popup, and then there is no step to offer again.
void MakeLiverPopup::OnGivenUp() {
  if (const Ref<LevelView> level = LevelView::Current()) level->OfferNextStep();
}

Routine MakeLiverPopup::Intro() {
  Say({"23", "liver_shine"});  // "Let's help Tavi!"
  co_await BringIn(Torch());
}

// The torch in the child's hand

void MakeLiverPopup::OnToolFlashlightStart(Ref<CollisionTriggerTool> torch) {
  PlaySound(kSwitchClick);
  LookOf(torch)->PlayAnimation(isFindLiver_ ? "4standby" : "2work");
}

void MakeLiverPopup::OnToolFlashlightEnd(Ref<CollisionTriggerTool> torch) {
  PlaySound(kSwitchClick);
  LookOf(torch)->PlayAnimation("1standby");
}

Routine MakeLiverPopup::OnToolFlashLightHover(Ref<CollisionTriggerTool> torch) {
  if (torch->currentCollider != NextTarget()) co_return;
  co_await (isFindLiver_ ? FindSorePlace(torch) : ShowBubble(torch));
}

// The red light

Routine MakeLiverPopup::ShowBubble(Ref<CollisionTriggerTool> torch) {
  torch->dragingParticle->Stop();
  LookOf(torch)->PlayAnimation("3work");
  RedLightOf(torch)->Play();
  animBody->PlayAnimation("tickle", 1);
  Say({"23-1"});
  co_await OnToolMoveHover(torch, kShining);
  torch->RemoveCurrentCollider();

  // Six passes of 0.25 seconds make 1.5, as long as the liver takes to appear. Each of the three
  // warnings, at 0, 0.5 and 1, starts with one blink there and back, and the even number of passes
  // ends on the light's own colour.
  Tint(LookOf(torch)->GetSlot("purple_light"), kClear, 0.25f).SetLoops(6, Loop::Yoyo);
  for (const float delay : {0.f, 0.5f, 1.f}) PlaySound("Sounds/Lv1/warning_liver", delay);
  co_await Tint(animBody->GetSlot("liver"), Color::White(), 1.5f);

  animBody->PlayAnimation("idle", 1);
  React(wenna);
  const Ref<Button> lightSwitch = torch->InChildren<Button>();
  ShowButton(lightSwitch, true);
  ShowHandClickTip(lightSwitch);
  Say({"24", "liver_switch"});  // "What is hiding in there?"
}

// The purple light

Routine MakeLiverPopup::OnClickSwitch(Ref<Button> lightSwitch) {
  const Ref<CollisionTriggerTool> torch = Torch();
  HideHandClickTip();
  ShowButton(lightSwitch, false);
  PlaySound(kSwitchClick);
  LookOf(torch)->PlayAnimation("4standby");
  co_await Seconds(0.5f);

  RedLightOf(torch)->Stop();
  RedLightOf(torch)->Clear();
  torch->Get<UIMask>()->SetEnabled(true);
  torch->SetDragEnable(true);
  // From here a pick-up shows the purple light, and a hover on the next target leads to
  // FindSorePlace.
  isFindLiver_ = true;
  ShowHandTip(torch, NextTarget());
  Say({"liver_bubble"});
}

Routine MakeLiverPopup::FindSorePlace(Ref<CollisionTriggerTool> torch) {
  co_await OnToolMoveHover(torch, kShining);
  PlaySound("Sounds/Lv1/warning");
  // Four passes, an even number, flash it red twice in one second and leave it in its first
  // colour.
  co_await Tint(InBg("hurt")->Get<Image>(), kRed, 0.25f).SetLoops(4, Loop::Yoyo);

  torch->Get<UIMask>()->SetEnabled(false);
  Retire(torch);
  animBody->PlayAnimation("better", 1);
  React(wenna);
  Celebrate(InBg("hurt"));
  Say({"24-1"});
  DelayFinish(&GameViewController::EndOfTool3, 1.1f);
}

}  // namespace tavi::Level1
