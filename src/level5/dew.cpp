// Steps 1 and 2: dew caught in a bottle and brewed into a potion in Wenna's pot; then holy water, and the red gem in
// it.

#include "engine/motion/particle_system.h"
#include "frame/audio/audio_manager.h"
#include "level5/game_view_controller.h"
#include "levelframe/minigame/mini_game.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi::Level5 {
namespace {

// Read in two places: PlayDewVo twinkles until this many drops are counted, and OnClickDew sends
// the bottle away at the same count.
constexpr int kDrops = 3;
constexpr float kTwinkleEvery = 1.5f;

}  // namespace

// Step 1: the dew

Routine GameViewController::OnToolCakeClick(Ref<UIToolCompleteCheck> step) {
  BeginStep(step);  // A second tap could otherwise start the step again while it is being celebrated.
  PlayVo(206);
  const Ref<CollisionTriggerTool> bottle = SceneTool("BottleTool");
  co_await ObsDomoveInAndWait(bottle, {.delay = 0.2f});
  // The button works only once the bottle has arrived, so it cannot be opened on its way in.
  bottle->Get<Button>()->SetEnabled(true);
  ShowHandClickTip(bottle);
  QueueVo("level5/open_bottle");
}

Routine GameViewController::OnClickBottle() {
  const Ref<CollisionTriggerTool> bottle = SceneTool("BottleTool");
  HideHandClickTip();
  bottle->Get<Button>()->SetEnabled(false);
  PlayTool("botton_open");
  for (const Ref<ParticleSystem> sparkle : bg->Find("dew")->AllInChildren<ParticleSystem>()) sparkle->Play();
  // Started, not awaited: the twinkling runs beside the whole catch and ends by itself through
  // `dewNum_`.
  Start(PlayDewVo());
  co_await bottle->InChildren<Bone2D::Armature>()->PlayThrough("1", kBlend);
  bottle->drager()->SetEnabled(true);
  ShowHandTip(bottle, bottle->colliders[0]);
  QueueVo("level5/catch_dew");
}

// The count is checked once every 1.5 s, so the loop can outlive the third drop by up to that
// long, but without another sound.
Routine GameViewController::PlayDewVo() {
  while (dewNum_ < kDrops) {
    AudioManager::Instance()->PlaySoundEffect("Tool/star5", 0.5f);
    co_await Seconds(kTwinkleEvery);
  }
}

Routine GameViewController::OnToolBottleHover(Ref<CollisionTriggerTool> bottle) {
  HideHandTip();
  // Taken before the wait, while the collider that set off this hover is still the current one.
  const Ref<Node> drop = bottle->currentCollider->node();
  co_await OnToolMoveHover(bottle, {.offset = {0, -1.5f}});
  OfferTap(drop->InChildren<SpriteTouch>());
  QueueVo("level5/tap_dew");
}

Routine GameViewController::OnClickDew(Ref<SpriteTouch> touch) {
  const Ref<CollisionTriggerTool> bottle = SceneTool("BottleTool");
  // The drop comes from the bottle's current collider, not from `touch`, so that collider must
  // stay in place until RemoveCurrentCollider below.
  const Ref<Node> drop = bottle->currentCollider->node();
  TakeTap(touch);
  drop->InChildren<ParticleSystem>()->Stop();
  PlayTool("water_drop");
  Scale(drop, 0.3f, 0.5f);
  co_await Move(drop, drop->Position() - Vec3(0, 1.5f, 0), 0.5f);

  Cheer(kDewCaught, drop);
  bottle->RemoveCurrentCollider({}, TargetRemoval::Destroy);
  // Clip "1" opened the bottle, so the catches use the next ones: with `dewNum_` still 0, 1 and 2
  // they are "2", "3" and "4". Raising the count before this line would skip a clip.
  co_await bottle->InChildren<Bone2D::Armature>()->PlayThrough(std::to_string(dewNum_ + 2), kBlend);
  ++dewNum_;
  bottle->drager()->BackPosition(DragBackEffect::TweenPosition, 0.5f);
  // As long as the tween home, so the bottle is back before it can be dragged again or sent away.
  co_await Seconds(0.5f);

  if (dewNum_ < kDrops) {
    bottle->SetDragEnable(true);
    for (const Ref<Collider> left : bottle->LiveTargets()) ShowHandTip(bottle, left);
    co_return QueueVo("level5/catch_dew");
  }
  PlayVo(207);
  co_await DoMoveAway(bottle);
  OfferTap(bg->Find("Pot")->Get<SpriteTouch>());
  ShowHandClickTip(bg->Find("0/potF"));
  QueueVo("level5/tap_pot");
}

void GameViewController::OnClickPot() {
  HideHandClickTip();  // The pot stays tappable, for a potion given up half made.
  MiniGame::ShowForStep("MakePosionPopup", bg->Find("0/potF"), &GameViewController::EndOfTools1);
}

Routine GameViewController::EndOfTools1() {
  // OnClickPot leaves this touch on, so it is here, with the potion made, that the pot stops
  // opening the game.
  bg->Find("Pot")->Get<SpriteTouch>()->SetEnabled(false);
  TaviAnswers();
  co_await Seconds(0.3f);
  EndStep(kDewStep);
}

// Step 2: the holy water

void GameViewController::OnToolDrinkClick(Ref<UIToolCompleteCheck> step) {
  // There is no BeginStep here: the tool stays open to taps until EndOfTools2 switches it off.
  PlayVo(212);
  // Again, after a game given up.
  MiniGame::ShowForStep("MakeHolyWaterPopup", step->node(), &GameViewController::EndOfTools2);
}

void GameViewController::EndOfTools2() {
  tools[kDrinkStep]->SetEnabled(false);
  const Ref<CollisionTriggerTool> tweezers = SceneTool("TweezersTool");
  // Not awaited, so the voice line starts while the tweezers are still coming in.
  ObsDomoveInAndWait(tweezers, {.aim = tweezers->colliders[0], .delay = 0.2f});
  PlayVo(216);
}

Routine GameViewController::OnToolTweezersHover(Ref<CollisionTriggerTool> tweezers) {
  HideHandTip();
  co_await OnToolMoveHover(tweezers, {.offset = {1, 0}});
  DoMoveAway(tweezers);
  PlayTool("drop");
  PlayTool("wood_fire");
  pars.at(kGemDropped)->Play();
  // The tweezers are already leaving, so the gem has to vanish from their grip now, as it drops.
  tweezers->InChildren<Bone2D::Armature>()->GetSlot("red_gem")->SetDisplayIndex(-1);
  PlayTool("water_1", 1.3f);
  PlayTool("water_1", 2.6f);
  // The clip awaited below has to last longer than 1.3 s, or the Stop after it would come before
  // this Play and the shine would stay on.
  After(1.3f, [this] { Shine("waterShining")->Play(); });
  co_await animBg->PlayThrough("1", kBlend);

  Shine("waterShining")->Stop();
  animBg->PlayAnimation("2", kBlend);
  PlayVo(217);
  TaviAnswers();
  SetToolDone(tools[kDrinkStep]);
}

}  // namespace tavi::Level5
