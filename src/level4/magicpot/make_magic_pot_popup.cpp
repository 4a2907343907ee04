/*
 * Runs a pot mini-game that can be finished in three ways, all of which meet in End. The long way
 * goes gem by gem to MakePot, then to the wand and the pen, and each stage brings in the tool for
 * the next one. The second way passes a knife from a first target to a spray, a stone and the
 * vines, and the shell can be tapped once they are cut. The third way is a single tap on the fish.
 * During the rubbing, Tick turns the finger into canWork_ and MakePot turns canWork_ into
 * progress, with isEnd_ as the gate between them.
 */
#include "level4/magicpot/make_magic_pot_popup.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/audio/audio_manager.h"
#include "level4/game_view_controller.h"
#include "tools/drag/canvas_drag.h"
#include "tools/layers.h"
#include "tools/paint/render_texture_painter.h"
#include "tools/paint/scribble_tool.h"

namespace tavi::Level4 {
namespace {

// Gems one to four lie in the tray "Gem", and the remaining three in "Gem1".
constexpr int kFirstRow = 4;
constexpr int kGems = 7;
// This and the next three rates are amounts a second, since each is multiplied by Time::Delta().
// Progress therefore depends on how long the child works and not on the frame rate.
constexpr float kRubbing = 0.33f;
constexpr float kWanding = 0.35f;
constexpr float kSharpening = 0.3f;
constexpr float kCutting = 0.8f;
constexpr float kDropped = -450;
constexpr char kWandSound[] = "Sounds/LV5/magic_wand";

}  // namespace

TAVI_COMPONENT(MakeMagicPotPopup, DeepGame) {
  TAVI_METHODS(OnGemPick, OnGemDrop, OnGemToolHover, OnToolWandHover, OnFinishPen);
  TAVI_METHODS(OnToolKnifeHover, OnToolKnifeStart, OnToolKnifeEnd, OnToolSprayHover, OnClickShell, OnClickFish);
}

// Layer 2 fades out and layer 1 fades in under the rubbing. Layer 0 takes over from layer 1 after
// the wand, and is switched off when the pen is done.
Ref<Image> MakeMagicPotPopup::PotLayer(int layer) const { return InBg("Pot")->Child(layer)->Get<Image>(); }

// Praise comes with every second gem: of seven gems, the first and fifth get "beautiful", the
// third and seventh "cool", and the others pass in silence.
void MakeMagicPotPopup::PlayAward() {
  ++awardNum_;
  if (awardNum_ % 4 == 1) PlayVo("f_wenna_beautiful");
  if (awardNum_ % 4 == 3) PlayVo("f_wenna_cool");
}

void MakeMagicPotPopup::End() {
  Rejoice();
  DelayFinish(&GameViewController::EndOfTool5, 1.2f);
}

// The gems, the pot, the wand and the pen

Routine MakeMagicPotPopup::Intro() {
  const Ref<Node> group = InBottom("Gem");
  co_await ObsDomoveInAndWait(group, {.delay = 0.2f});
  Offer(group);
  Explain({"196"});
}

// The slot shows a half-transparent picture of the gem while it is being carried.
void MakeMagicPotPopup::OnGemPick(Ref<CollisionTriggerTool> gem) {
  gem->colliders[0]->Get<Image>()->color = Color(1, 1, 1, 0.5f);
}

void MakeMagicPotPopup::OnGemDrop(Ref<CollisionTriggerTool> gem) {
  Color& slot = gem->colliders[0]->Get<Image>()->color;
  // A filled slot was set to white, with alpha 1, by OnGemToolHover, and must keep its picture.
  // Only the half-transparent preview is wiped.
  if (slot.a < 1) slot = Color::Clear();
}

Routine MakeMagicPotPopup::OnGemToolHover(Ref<CollisionTriggerTool> gem) {
  HideHandTip();
  const Ref<Collider> slot = gem->colliders[0];
  // The offset leads from the collider that was touched to the gem's own slot, colliders[0]. With
  // the touched one at (1, 0) and the slot at (3, 1) it is (2, 1); when they are the same collider
  // it is zero.
  co_await OnToolMoveHover(gem, {.offset = Vec2(slot->node()->Position() - gem->currentCollider->node()->Position())});
  gem->node()->SetActive(false);
  slot->Get<Image>()->color = Color::White();
  Celebrate(kGemPlaced, slot);
  PlayAward();

  // The count goes up before the test, so the fourth gem brings in the second tray and ends here,
  // and gems five and six fall to the line below, which points into "Gem1".
  if (++gemNum_ == kFirstRow) {
    const Ref<Node> group = InBottom("Gem1");
    co_await ObsDomoveInAndWait(group, {.delay = 0.2f});
    co_return Offer(group);
  }
  if (gemNum_ < kGems) co_return PointAtNext(InBottom(gemNum_ < kFirstRow ? "Gem" : "Gem1"));

  // The hold lives as long as this coroutine, so it spans all the waits that follow.
  const BlockLayer::Hold blocker;
  const Ref<Image> fill = InBg("Gems/0")->Child(0)->Get<Image>();
  co_await Fill(fill, 1, 1);
  Rejoice();
  PlayVo(197);
  Celebrate(kRingFilled, InBg("Gems"));
  co_await Seconds(1);
  par[kPotBubbles]->Play();
  const Ref<Node> pot = InBg("Pot");
  ShowHandTip(pot, pot, 1);
  // The rubbing is started as a routine of its own and not awaited. Awaiting it would keep the
  // blocker above alive for the whole of the rubbing.
  Start(MakePot());
}

Routine MakeMagicPotPopup::MakePot() {
  // This opens Tick, which returns at once while isEnd_ is true.
  isEnd_ = false;
  const Ref<ParticleSystem> ju = InBg("ju")->Get<ParticleSystem>();
  while (!isEnd_) {
    co_await NextFrame();
    // Without a finger on the pot the frame adds nothing, but what has been rubbed so far is kept.
    if (!canWork_) {
      if (ju->IsPlaying()) ju->Stop();
      continue;
    }
    HideHandTip();
    if (!ju->IsPlaying()) ju->Play();
    ju->node()->SetPosition(Camera::Main()->ScreenToWorld(Input::DevicePointer().position));
    Color& dusty = PotLayer(2)->color;
    if (dusty.a > 0) {
      dusty.a -= kRubbing * Time::Delta();
      PotLayer(1)->color.a += kRubbing * Time::Delta();
    }
    // From full alpha, 0.95 has to go at 0.33 a second, which takes about 2.9 seconds of actual
    // rubbing.
    isEnd_ = dusty.a < 0.05f;
  }

  // Tick does nothing once isEnd_ is true, so the sounds it started and the flag it set have to be
  // put right here.
  AudioManager::Instance()->StopAll(false);
  canWork_ = false;
  Explain({"198"});
  Celebrate(kRubbed, InBg("Pot"));
  ju->Stop();
  par[kPotBubbles]->Stop();
  const Ref<CollisionTriggerTool> wand = Tool("WandTool");
  co_await ObsDomoveInAndWait(wand, {.delay = 0.2f});
  const Vec3 ring = InBg("Gems")->Position();
  ShowYoyoHandTip(ring - Vec3(1, 0, 0), ring + Vec3(1, 0, 0));
  canPlay = true;
}

// The finger on the pot: a press that began before the rubbing counts only once it has been lifted.
void MakeMagicPotPopup::Tick() {
  // isEnd_ starts out true, so the finger is ignored until MakePot runs, and again after it is
  // done.
  if (isEnd_) return;
  const PointerState& finger = Input::DevicePointer();
  if (finger.released && canWork_) {
    canWork_ = false;
    AudioManager::Instance()->StopAll(false);
  }
  // The first frame without a finger sets the flag, and nothing clears it again.
  if (!finger.held) {
    haveButtonupIntoWork_ = true;
    return;
  }
  if (!haveButtonupIntoWork_) return;
  const Vec2 point = Camera::Main()->ScreenToWorld(finger.position);
  const Ref<Collider> hit = Physics::Pick(point, {.layers = LayerMask::Only(kTapLayer)});
  Log::Info(hit ? hit->node()->Path() : "nothing");
  // The sounds change only when the finger enters or leaves the pot. Without the check of canWork_
  // they would be started anew on each frame of the hold.
  if (hit && !canWork_) {
    canWork_ = true;
    AudioManager::Instance()->PlayMusic("Tool/magic_cloud", 1, true);
    AudioManager::Instance()->PlayMusic("Tool/apply", 1, true);
  } else if (!hit && canWork_) {
    canWork_ = false;
    AudioManager::Instance()->StopAll(false);
  }
}

// Each call while the wand is over the ring takes a little off the ring's z scale, which serves as
// the progress counter; x and y keep their size. From 1 down to 0.1 takes about 2.6 seconds.
Routine MakeMagicPotPopup::OnToolWandHover(Ref<CollisionTriggerTool> wand) {
  HideHandTip();
  PlayRubbing(kWandSound);
  const Ref<Node> ring = InBg("Gems");
  Vec3 hidden = ring->LocalScale();
  hidden.z -= kWanding * Time::Delta();
  ring->SetLocalScale(hidden);
  if (hidden.z > 0.1f) co_return;

  const BlockLayer::Hold blocker;
  HideArrow(wand);
  // Dragging is switched off before the first wait, because the z scale stays at or below 0.1 and
  // another call would pass the test above and start the change again.
  wand->SetDragEnable(false);
  wand->drager()->SetEnabled(false);
  co_await RotateLocal(wand->node(), wand->node()->LocalAngles() + Vec3(0, 0, 20), 0.3f);
  const Ref<ParticleSystem> sparkle = par[kWandSparkle];
  PlayAt(sparkle, wand->node()->Find("Trigger"));
  PlayMagicLoop();
  co_await Move(sparkle->node(), InBg("Pot")->Position(), 0.3f).SetDelay(0.3f);
  // Only the second fade is awaited, so the two layers cross over each other.
  Fade(PotLayer(1), 0, 0.5f);
  co_await Fade(PotLayer(0), 1, 0.4f);
  Rejoice();
  PlayVo(199);
  Celebrate(kPotChanged, InBg("Pot"));
  sparkle->Stop();
  co_await DoMoveAway(wand);
  const Ref<Node> pen = InBottom("Pen");  // a pen, which paints wherever it goes: it has no targets
  co_await ObsDomoveInAndWait(pen, {.delay = 0.2f});
  ShowHandTip(pen, InBg("Pot"));
  Explain({"200"});
}

// The last step of the long way: layer 0 is switched off and the pen's canvas is filled to stand
// in its place, whatever the child has painted so far.
Routine MakeMagicPotPopup::OnFinishPen(Ref<ScribbleTool> pen) {
  PotLayer(0)->SetEnabled(false);
  pen->SetDragEnable(false);
  pen->painterCanvas->FillCanvas();
  AudioManager::Instance()->StopAll(false);
  Celebrate(kPenDone, InBg("Pot"));
  co_await DoMoveAway(pen->node());
  End();
}

// The knife, the spray, the vines and the shell

Routine MakeMagicPotPopup::OnToolKnifeHover(Ref<CollisionTriggerTool> knife) {
  const Ref<Image> water = knife->node()->Find("water")->Get<Image>();
  const Ref<Image> rust = knife->node()->Find("rust")->Get<Image>();
  const Ref<Collider> target = knife->currentCollider;

  if (!haveWater_) {
    // A dry knife answers only to its first target; the others are ignored until the spray has
    // been used.
    if (target != knife->colliders[0]) co_return;
    knife->SetDragEnable(false);
    co_await Move(knife->node(), target->node()->Position(), 0.5f);
    if (knife->dragingParticle) knife->dragingParticle->Stop();
    knife->RemoveCurrentCollider({}, TargetRemoval::Destroy);
    const Ref<CollisionTriggerTool> spray = Tool("SprayTool");
    co_await Unpark(spray->node());
    co_return Offer(spray->node());
  }

  // The exact comparison with 0 works because the stage ends by setting Color::Clear(). From full
  // alpha to 0.1 takes 3 seconds of sharpening, and the last 0.1 is cleared in one go, which marks
  // the knife as sharp.
  if (water->color.a != 0) {
    PlayRubbing("Sounds/lv4/sharpen");
    water->color.a -= kSharpening * Time::Delta();
    rust->color.a -= kSharpening * Time::Delta();
    if (water->color.a > 0.1f) co_return;
    water->color = Color::Clear();
    rust->color = Color::Clear();
    knife->SetDragEnable(false);
    knife->node()->Find("shining3")->Get<ParticleSystem>()->Play();
    PlayMagicLoop();
    co_await MoveX(target->node(), -7, 0.5f);
    knife->RemoveCurrentCollider({}, TargetRemoval::Destroy);
    knife->drager()->BackPosition();
    co_await MoveX(InBg("Shell"), 0, 0.5f);
    knife->SetDragEnable(true);
    // From here on the knife's pick and drop show and hide the arrows on the vines.
    canShowArrow_ = true;
    Explain({"115"});
    co_return ShowWayToTarget(knife, 2);
  }

  PlayRubbing("Sounds/lv4/cut");
  const Ref<Node> vine = target->node();
  Vec3 cut = vine->LocalPosition();
  // The vine's own local z counts how far it is cut, so a vine left half way goes on from there.
  // From 0 to 0.9 takes about 1.1 seconds.
  cut.z += kCutting * Time::Delta();
  vine->SetLocalPosition(cut);
  if (cut.z < 0.9f) co_return;
  --vineCount_;
  // An inactive arrow marks a vine that is done, and OnToolKnifeStart passes over it. The arrow's
  // scale only says whether it is shown at the moment.
  Arrow(target)->SetActive(false);
  MoveLocalY(vine, kDropped, 0.5f);
  knife->TempRemoveCurrentCollider();
  if (vineCount_ > 0) co_return;

  Celebrate(kGemPlaced, InBg("Shell"));
  knife->SetDragEnable(false);
  MoveX(knife->node(), 7, 0.5f);
  // vine5 is dropped here by name, once vineCount_ has reached 0, while the knife is still sliding
  // away.
  co_await MoveLocalY(InBg("Shell/vine5"), kDropped, 0.5f);
  const Ref<Button> shell = InBg("Shell")->Get<Button>();
  shell->SetEnabled(true);
  ShowHandClickTip(shell);
}

void MakeMagicPotPopup::OnToolKnifeStart(Ref<CollisionTriggerTool> knife) {
  if (!canShowArrow_) return;
  for (const Ref<Collider> target : knife->LiveTargets()) {
    if (const Ref<Node> arrow = Arrow(target); arrow && arrow->IsActiveSelf()) arrow->SetLocalScale(1);
  }
}

void MakeMagicPotPopup::OnToolKnifeEnd(Ref<CollisionTriggerTool> knife) {
  if (!canShowArrow_) return;
  for (const Ref<Collider> target : knife->colliders) {
    // The list may hold empty entries, so each target is checked before its arrow is looked up.
    if (const Ref<Node> arrow = target ? Arrow(target) : nullptr) arrow->SetLocalScale(0);
  }
}

Routine MakeMagicPotPopup::OnToolSprayHover(Ref<CollisionTriggerTool> spray) {
  HideHandTip();
  HideArrow(spray);
  spray->SetDragEnable(false);
  co_await Move(spray->node(), spray->currentCollider->node()->Position(), 0.5f);
  PlaySound("Sounds/lv4/spray");
  const Ref<ParticleSystem> mist = spray->node()->Find("SprayPars")->Get<ParticleSystem>();
  mist->Play();
  const Ref<Bone2D::Armature> look = spray->node()->InChildren<Bone2D::Armature>();
  const Ref<CollisionTriggerTool> knife = Tool("KnifeTool");
  Scale(knife->node()->Find("water"), 0.5f, 1).SetDelay(0.5f);
  // Full alpha here is what the sharpening later wears down.
  knife->node()->Find("water")->Get<Image>()->color = Color::White();
  co_await look->PlayThrough(1);
  look->PlayAnimationByIndex(0);
  knife->drager()->BackPosition();
  mist->Stop();
  co_await MoveX(spray->node(), 7, 0.5f);
  co_await MoveLocalX(InBg("Stone"), -120, 0.5f);
  // The knife has been locked since its first target. It is freed, and counts as wet, only when
  // the stone is in place.
  knife->SetDragEnable(true);
  haveWater_ = true;
  Explain({"114"});
  Offer(knife->node());
}

Routine MakeMagicPotPopup::OnClickShell(Ref<Button> shell) {
  // Switched off first, so that a second tap can't reach End again.
  shell->SetEnabled(false);
  HideHandClickTip();
  shell->node()->Find("book")->SetActive(true);
  shell->node()->Find("0")->SetActive(false);
  Rejoice();
  PlayVo(116);
  Celebrate(kWandSparkle, shell);
  co_await MoveLocal(shell->node(), Vec3(70, 0, 0), 0.5f);
  End();
}

// The fish

Routine MakeMagicPotPopup::OnClickFish(Ref<Button> fish) {
  HideHandClickTip();
  fish->SetEnabled(false);
  PlayTool("fish_jump");
  PlayMagicLoop();
  co_await Scale(fish->node(), 0, 0.5f);
  const Ref<ParticleSystem> sparkle = par[kFishSparkle];
  const Vec3 start = fish->node()->Position();
  PlayAt(sparkle, start);
  // Both points are measured from the start and not from each other: a fish at (2, 1) sends the
  // sparkle to (2, 3) and then to (3, -2).
  co_await MoveAlong(sparkle->node(), {start + Vec3(0, 2, 0), start + Vec3(1, -3, 0)}, 1).SetEase(Ease::Linear);
  End();
}

// Leaving in the middle of the rubbing would otherwise let the sounds started by Tick play on.
void MakeMagicPotPopup::OnGivenUp() { AudioManager::Instance()->StopAll(false); }

}  // namespace tavi::Level4
