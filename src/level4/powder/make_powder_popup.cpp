/*
 * Runs the powder game as one chain of coroutines, in which a tool's handler ends by bringing in
 * the tool for the next step. The chain goes from the incense and the wand, which calls
 * FireFragrant, to the bowl, the shell, the charcoal and the pestle, and a last tap pours the
 * powder and ends the game. Two counters repeat a step: huiCount_ holds the sticks still to plant
 * and daoTimes_ the strokes still to grind.
 */
#include "level4/powder/make_powder_popup.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/audio/audio_manager.h"
#include "tools/drag/canvas_drag.h"

namespace tavi::Level4 {
namespace {

// Local z gained per second of hovering; from 0 to kLit takes 0.95 / 0.6, about 1.6 seconds.
constexpr float kLighting = 0.6f;
constexpr float kLit = 0.95f;
constexpr float kSunk = 20;  // Pixels that a planted stick goes into the sand.

}  // namespace

TAVI_COMPONENT(MakePowderPopup, DeepGame) {
  TAVI_FIELDS(fragrants, ash, animBowl);
  TAVI_METHODS(OnToolFragrantHover, OnToolWandHover, OnToolBowlHover, OnToolPearHover, OnToolCharcoalHover,
               OnToolPestleHover, OnClickBowl);
}

Routine MakePowderPopup::Intro() {
  bottom->SetLocalScale(1);
  co_await Bring("fragrantTool");
  Explain({"level4/incense"});
}

Routine MakePowderPopup::Bring(std::string_view name) {
  const Ref<CollisionTriggerTool> tool = Tool(name);
  // Waiting for the slide to end keeps the tool from being offered while it is still on its way.
  co_await Unpark(tool->node());
  Offer(tool->node());
}

// The burner

Routine MakePowderPopup::OnToolFragrantHover(Ref<CollisionTriggerTool> incense) {
  const Ref<Collider> place = incense->currentCollider;
  incense->SetDragEnable(false);
  incense->node()->SetActive(false);
  HideArrow(incense);
  HideHandTip();
  place->Get<Image>()->color = Color::White();
  // The place itself plays the planted stick: it is put where the tool was dropped, at the tool's
  // size, and then tweened back to the size and position saved here. Both must be read before the
  // two setters below.
  const Vec3 size = place->node()->LocalScale(), there = place->node()->Position();
  place->node()->SetLocalScale(incense->node()->LocalScale());
  place->node()->SetPosition(incense->node()->Position());
  Scale(place->node(), size, 0.5f);
  PlaySound("Sounds/lv1/treat");
  incense->TempRemoveTargetCollider(place);

  // With 2 at the start, the first drop leaves 1 and sends the tool back for another go; the
  // second leaves 0, and the tool stays hidden.
  if (--huiCount_ > 0) {
    After(0.5f, [incense] {
      incense->node()->SetActive(true);
      incense->drager()->BackPosition(DragBackEffect::TweenScale, 0.5f);
    });
    // Half a second of waiting plus half a second of travelling back: dragging returns just as the
    // tool is home.
    After(1, [incense] { incense->SetDragEnable(true); });
  }
  co_await Move(place->node(), there, 0.5f);
  co_await MoveLocalY(place->node(), place->node()->LocalPosition().y - kSunk, 0.5f);
  if (huiCount_ == 0) {
    co_await Bring("WandTool");
    Explain({"level4/light_incense"});
  }
}

Routine MakePowderPopup::OnToolWandHover(Ref<CollisionTriggerTool> wand) {
  HideHandTip();
  const Ref<Node> spot = wand->currentCollider->node();
  // The progress is kept in the spot's own local z, so hovering in several goes adds up.
  Vec3 lit = spot->LocalPosition();
  lit.z += kLighting * Time::Delta();
  spot->SetLocalPosition(lit);
  PlayRubbing("Sounds/Lv1/wand5");
  if (lit.z < kLit) co_return;

  // Lives until the coroutine ends, so it also covers FireFragrant, which is awaited last.
  const BlockLayer::Hold blocker;
  HideYoyo();
  HideArrow(wand);
  wand->SetDragEnable(false);
  wand->drager()->SetEnabled(false);
  wand->RemoveCurrentCollider({}, TargetRemoval::Destroy);
  co_await MoveLocal(wand->node(), Vec3(200, -160, 0), 0.3f);
  PlaySound("Sounds/Lv1/wand7", 0.5f);
  PlaySound("Sounds/Lv1/wand3", 2.5f);
  const Ref<Bone2D::Armature> look = wand->node()->InChildren<Bone2D::Armature>();
  look->PlayAnimation("2work", Callback<>(this, [wand] { MoveX(wand->node(), 7, 0.5f); }), 0);
  co_await Seconds(3);
  const Ref<ParticleSystem> spark = wand->node()->InChildren<ParticleSystem>();
  spark->Play();
  // Needs at least one stick, as at(0) throws on an empty vector.
  co_await Move(spark->node(), fragrants.at(0)->Position(), 0.5f);
  co_await FireFragrant();
}

Routine MakePowderPopup::FireFragrant() {
  AudioManager::Instance()->PlaySoundEffect("Sounds/lv4/fire", 0.6f, 0);
  for (const Ref<Node> stick : fragrants) {
    const Ref<Node> flame = stick->Find("flame");
    flame->SetActive(true);
    flame->Get<Bone2D::Armature>()->PlayAnimation("3standby");
    // Not awaited, so the sticks burn down together, in the same two seconds in which the ash
    // below fades in.
    Scale(stick, 0, 2).SetEase(Ease::Linear);
  }
  Rejoice();
  PlayVo("95-2");
  co_await Fade(ash, 1, 2).SetEase(Ease::Linear);
  Celebrate(kAshDone, ash);
  co_await Seconds(1);
  // The second scene is filled in completely before the first is switched off, so that no gap
  // shows between them.
  co_await Fill(InBg("bg2")->Get<Image>(), 1, 0.5f);
  for (const char* shown : {"Mortar", "Pearls", "fen", "bowl", "box"}) InBg("bg2")->Find(shown)->SetActive(true);
  InBg("bg1")->SetActive(false);
  co_await Bring("BowlTool");
  Explain({"level4/ash"});
}

// The mortar

Routine MakePowderPopup::Tilt(Ref<CollisionTriggerTool> tool) {
  HideArrow(tool);
  HideHandTip();
  tool->SetDragEnable(false);
  // Stops to the upper right of the target and tips only there. Callers await the whole of it, so
  // nothing pours from an upright tool.
  co_await Move(tool->node(), tool->currentCollider->node()->Position() + Vec3(1, 1.5f, 0), 0.3f);
  co_await RotateLocal(tool->node(), 75, 0.3f);
}

Routine MakePowderPopup::OnToolBowlHover(Ref<CollisionTriggerTool> bowl) {
  co_await Tilt(bowl);
  const Ref<ParticleSystem> fen = bowl->node()->Find("fen")->Get<ParticleSystem>();
  fen->Play();
  PlaySound("Sounds/lv4/powder");
  // Not awaited: it runs beside the growth of the heap below, which also takes one second, so the
  // ash seems to pass from one to the other.
  Scale(bowl->node()->Find("ash"), 0, 1);
  const Ref<RigSlot> inBowl = animBowl->GetSlot("xiang");
  inBowl->color = Color::White();
  inBowl->SetDisplayIndex(0);
  const Ref<Node> heap = inBowl->Display(0);
  const Vec3 size = heap->LocalScale();
  heap->SetLocalScale(0);
  co_await Scale(heap, size, 1);
  fen->Stop();
  co_await MoveX(bowl->node(), -7, 0.5f);
  co_await Bring("PearlTool");
  Explain({"level4/pearls"});
}

Routine MakePowderPopup::OnToolPearHover(Ref<CollisionTriggerTool> shell) {
  co_await Tilt(shell);
  PlaySound("Sounds/lv4/pearl");
  const Ref<Node> inBowl = InBg("bg2/Pearls");
  int i = 0;
  for (const Ref<Node> pearl : shell->node()->Find("pearls")->Children()) {
    // The index i counts active pearls only: with the first and the third active, they take
    // children 0 and 1. The scene's Pearls node needs a child for each active one.
    if (!pearl->IsActiveSelf()) continue;
    const Ref<Node> landed = inBowl->Child(i++);
    const Vec3 there = landed->Position();
    landed->SetActive(true);
    landed->SetPosition(pearl->Position());
    pearl->SetLocalScale(0);
    Move(landed, there, 0.2f);
    // As long as one flight, so the pearls land one after another; three of them take 0.6 seconds.
    co_await Seconds(0.2f);
    PlayTool("drop");
  }
  co_await NextFrame();
  co_await MoveX(shell->node(), -7, 0.5f);
  co_await Bring("CharcoalTool");
  Explain({"level4/charcoal"});
}

Routine MakePowderPopup::OnToolCharcoalHover(Ref<CollisionTriggerTool> charcoal) {
  HideArrow(charcoal);
  HideHandTip();
  charcoal->SetDragEnable(false);
  co_await Move(charcoal->node(), charcoal->currentCollider->node()->Position(), 0.3f);
  if (charcoal->dragingParticle) charcoal->dragingParticle->Stop();
  Celebrate(kCharcoal, charcoal->node());
  // The two steps of Bring, written out so that the explanation comes between them.
  const Ref<CollisionTriggerTool> pestle = Tool("PestleTool");
  co_await Unpark(pestle->node());
  Explain({"96"});
  Offer(pestle->node());
}

Routine MakePowderPopup::OnToolPestleHover(Ref<CollisionTriggerTool> pestle) {
  HideArrow(pestle);
  HideHandTip();
  const Ref<Node> fen = InBg("bg2/fen");
  if (daoTimes_ == 3) fen->SetActive(true);
  --daoTimes_;
  pestle->SetDragEnable(false);
  co_await Move(pestle->node(), pestle->currentCollider->node()->Position() + Vec3(0, 1, 0), 0.3f);

  PlaySound("Sounds/lv4/grind");
  const Ref<Bone2D::Armature> look = pestle->node()->InChildren<Bone2D::Armature>();
  look->PlayAnimation("2work");
  // daoTimes_ is already lowered here, so the three strokes leave 0.6, 0.3 and 0 of the pearls and
  // the charcoal, while the powder rises to 0.4, 0.7 and 1.
  const float left = 0.3f * static_cast<float>(daoTimes_);
  for (const Ref<Node> pearl : InBg("bg2/Pearls")->Children()) {
    if (pearl->IsActiveSelf()) Fade(pearl->Get<Image>(), left, 1.5f);
  }
  Fade(Tool("CharcoalTool")->Get<Image>(), left, 1.5f);
  // Lets the fades started above run out, so the powder thickens only after the pieces have paled.
  co_await Seconds(1.5f);
  co_await Fade(fen->Get<Image>(), 1 - left, 1.5f);
  look->PlayAnimation("1standby");

  if (daoTimes_ > 0) {
    pestle->drager()->BackPosition();
    co_await Seconds(0.5f);
    pestle->SetDragEnable(true);
    co_return ShowWayToTarget(pestle);
  }
  Celebrate(kGround, fen);
  co_await MoveX(pestle->node(), -7, 0.5f);
  const Ref<Node> box = InBg("bg2/box");
  co_await MoveLocalX(box, box->LocalPosition().x - 300, 0.5f);
  const Ref<Node> click = InBg("bg2/Click");
  click->SetActive(true);
  React(animWenna, "talk");
  OfferTap(click->Get<Button>(), {"level4/pour"});
}

Routine MakePowderPopup::OnClickBowl(Ref<Button> button) {
  TakeTap(button);
  const Ref<Node> bowl = InBg("bg2/bowl");
  co_await MoveLocalY(bowl, bowl->LocalPosition().y + 180, 0.3f);
  co_await RotateLocal(bowl, 50, 0.3f);
  par[kPouring]->Play();
  PlaySound("Sounds/lv4/powder");
  const Ref<Node> box = InBg("bg2/box");
  const Ref<Bone2D::Armature> lid = box->InChildren<Bone2D::Armature>();
  co_await lid->PlayThrough("2work");
  par[kPouring]->Stop();
  MoveX(bowl, -7, 0.5f);
  PlaySound("Sounds/Lv1/botton_open", 0.2f);
  co_await lid->PlayThrough("3work");
  lid->PlayAnimation("4standby");
  Scale(box, 2, 0.5f);
  co_await MoveLocal(box, Vec3(0, 0, 0), 0.5f);
  Celebrate(kBoxDone, box);
  Rejoice();
  PlayVo("96-1");
  DelayFinish();
}

}  // namespace tavi::Level4
