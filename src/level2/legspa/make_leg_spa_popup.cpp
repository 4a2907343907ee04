#include "level2/legspa/make_leg_spa_popup.h"

#include <utility>

#include "engine/scene/describe.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "frame/audio/audio_manager.h"
#include "level2/game_view_controller.h"

namespace tavi::Level2 {
namespace {

enum PotClip { kSalted = 1, kHerbsIn = 2, kStir = 3 };
enum SpoonClip { kPour = 1 };
constexpr float kCookRate = 0.3f;
constexpr float kSootheRate = 0.3f;
/// A spoon let go of glides home in this time, and a little more.
constexpr float kHomeAgain = 0.6f;

}  // namespace

TAVI_COMPONENT(MakeLegSpaPopup, MiniGame) {
  TAVI_FIELDS(animStove, animLeg, animTavi);
  TAVI_METHODS(OnOpenFire, OnToolBowlHover, OnToolPartHover, OnToolSpoonHover, OnClickBag, OnToolBagHover, OnStopMusic);
}

Routine MakeLegSpaPopup::Intro() {
  PointAgainWhenHome(bottom);
  const Ref<CollisionTriggerTool> spoon = Tool("SpoonTool");
  spoon->onToolEnd.Add(this, [this] {
    if (!stirring_) return;
    StopStirring();
    // Let go of too soon: once the spoon is home, the hand shows it to the pot again, and the line comes again.
    After(kHomeAgain, [this] {
      if (stirring_ && !Tool("SpoonTool")->drager()->IsHeld()) PlayVo(91);
    });
  });
  spoon->onHoverOutCollisionsEvt.Add(this, [this] {
    if (stirring_) StopStirring();
  });
  DressLikeInTheGarden(animTavi);
  ShowHerShorts(animLeg, "hem");
  React(animTavi, "in");
  co_await ObsDomoveInAndWait(bottom, {.delay = 0.2f});
  OfferKnob();
}

void MakeLegSpaPopup::OfferKnob() {
  const Ref<Button> knob = InBg("switch")->Get<Button>();
  knob->SetEnabled(true);
  ShowHandClickTip(knob);
  Say({"level2/switch"});
}

Tween MakeLegSpaPopup::BringIn(std::string_view tool, Aim aim, float delay) {
  return ObsDomoveInAndWait(Tool(tool), {.aim = aim, .delay = delay});
}

// Closed early: the fire's sounds stop, and the tub opens a fresh game.
void MakeLegSpaPopup::OnGivenUp() {
  StopSounds();
  if (const Ref<LevelView> level = LevelView::Current()) level->OfferNextStep();
}

void MakeLegSpaPopup::OnStopMusic() {
  canPlay = true;
  StopSounds();
}

void MakeLegSpaPopup::StopStirring() {
  OnStopMusic();
  DipSpoon(false);
}

// In the pot the spoon is drawn by the pot, its bowl under the water and its handle over the rim, and the one in the
// child's hand is not drawn.
void MakeLegSpaPopup::DipSpoon(bool in) {
  const Ref<CollisionTriggerTool> spoon = Tool("SpoonTool");
  spoon->node()->GetOrAdd<CanvasGroup>()->alpha = in ? 0 : 1;
  // The pot's arrow would stand over the handle; it comes back if the spoon is carried off before the salt is golden.
  if (!in && stirring_ && spoon->drager()->IsHeld()) {
    ShowArrow(spoon);
  } else {
    HideArrow(spoon);
  }
  animStove->ChangeSlotDisplayIndex("spoonIn", in ? 0 : -1);
  if (in && !std::exchange(dipped_, true)) animStove->PlayAnimationByIndex(kStir);
  if (!in) dipped_ = false;
}

// The knob lights the fire, and later puts it out.
Routine MakeLegSpaPopup::OnOpenFire(Ref<Button> knob) {
  HideHandClickTip();
  knob->SetEnabled(false);
  const Ref<Bone2D::Armature> pan = InBg("pan")->Get<Bone2D::Armature>();
  PlayTool("open");
  if (!Fire()->IsPlaying()) {
    pan->ChangeSlotDisplayIndex("switch_0", 1);
    Fire()->Play();
    PlayTool("fire3");
    React(animTavi, "watch");
    const Ref<CollisionTriggerTool> bowl = Tool("BowlTool");
    BringIn("BowlTool", bowl->colliders[0], 0.8f);
    QueueVo("level2/salt");
    co_return;
  }
  pan->ChangeSlotDisplayIndex("switch_0", 0);
  Fire()->Stop();
  Fire()->Clear();
  React(animTavi, "smile");
  co_await BringIn("BagTool", {});
  const Ref<CollisionTriggerTool> spoon = Tool("SpoonTool");
  spoon->SetDragEnable(true);
  ShowHandTip(spoon, spoon->colliders[0]);
  Say({"level2/scoop"});
}

Routine MakeLegSpaPopup::OnToolBowlHover(Ref<CollisionTriggerTool> bowl) {
  HideHandTip();
  co_await OnToolMoveHover(bowl, {.offset = {-0.4f, 1.7f}});  // Above the rim, to pour to the right.
  bowl->InChildren<Bone2D::Armature>()->PlayAnimation("pour");
  co_await Seconds(0.3f);
  const Ref<Node> salt = bowl->node()->Find("Part");
  salt->SetActive(true);
  PlayTool("add_powder");
  React(animTavi, "watch");
  co_await animStove->PlayThrough(kSalted);
  salt->SetActive(false);
  co_await DoMoveAway(bowl);
  BringIn("part1Tool", Pot());
  Say({"level2/herbs"});
}

Routine MakeLegSpaPopup::OnToolPartHover(Ref<CollisionTriggerTool> herb) {
  HideHandTip();
  herb->SetDragEnable(false);
  co_await Jump(herb, herb->currentCollider->node()->Position(), 1.5f, 0.5f);
  PlayTool("pull");
  herb->node()->SetActive(false);
  const bool first = herb->node()->name == "part1Tool";
  const std::string_view slot = first ? "fennel" : "geranyl";
  animStove->ChangeSlotDisplayIndex(slot, 0);
  Celebrate(kHerb, animStove->GetSlot(slot));
  React(animTavi, "smile");
  if (first) {
    BringIn("part2Tool", Pot());
    Say({"level2/flower"});
    co_return;
  }
  animStove->PlayAnimationByIndex(kHerbsIn);
  stirring_ = true;
  BringIn("SpoonTool", Pot());
  PlayVo(91);
}

// While the salt cooks the spoon stirs; then it scoops the pot into the bag.
Routine MakeLegSpaPopup::OnToolSpoonHover(Ref<CollisionTriggerTool> spoon) {
  HideHandTip();
  if (Salt("pot_salt2").a < 1) {
    Stir(spoon);
    co_return;
  }
  if (spoon->currentCollider == spoon->colliders[0]) {
    co_await Scoop(spoon);
  } else if (scooped_) {  // An empty spoon pours nothing.
    co_await Pour(spoon);
  }
}

void MakeLegSpaPopup::Stir(Ref<CollisionTriggerTool> spoon) {
  const bool inPot = spoon->currentCollider == spoon->colliders[0];
  DipSpoon(inPot);
  PlayRubbing("Tool/fried");
  if (!par[kStirring]->IsPlaying()) par[kStirring]->Play();
  if (!inPot) return;
  Salt("pot_salt2").a += kCookRate * Time::Delta();
  Salt("pot_salt1").a -= kCookRate * Time::Delta();
  if (Salt("pot_salt2").a < 0.95f) return;

  stirring_ = false;
  StopStirring();
  Salt("pot_salt2") = Color::White();
  animStove->ChangeSlotDisplayIndex("pot_salt1", -1);
  spoon->SetDragEnable(false);
  spoon->drager()->BackPosition(DragBackEffect::TweenPosition, 0.5f);
  PlayVo(92);
  React(animTavi, "yum");
  After(0.5f, [this] { OfferKnob(); });
}

// The spoon goes down into the pot, and comes up at the rim with the herbs.
Routine MakeLegSpaPopup::Scoop(Ref<CollisionTriggerTool> spoon) {
  co_await OnToolMoveHover(spoon, {.offset = {0.5f, 0.35f}, .angle = 45});  // Its bowl over the pot.
  DipSpoon(true);
  PlayTool("cook_shovel", 0.5f);
  co_await Seconds(0.6f);
  for (const char* slot : {"pot_salt2", "geranyl", "fennel"}) animStove->ChangeSlotDisplayIndex(slot, -1);
  co_await Seconds(0.6f);
  DipSpoon(false);
  spoon->node()->Find("Part")->SetActive(true);
  scooped_ = true;
  React(animTavi, "smile");
  spoon->TempRemoveCurrentCollider();
  spoon->drager()->BackPosition(DragBackEffect::TweenPosition, 0.5f);
  co_await Seconds(0.5f);
  PlayVo(93);
  ShowHandTip(spoon, spoon->colliders[1]);
  spoon->SetDragEnable(true);
}

Routine MakeLegSpaPopup::Pour(Ref<CollisionTriggerTool> spoon) {
  co_await OnToolMoveHover(spoon, {.offset = {0.6f, 0.5f}, .angle = 45});  // Its bowl over the bag.
  spoon->node()->Find("Part")->SetActive(true);
  PlayTool("add_powder");
  co_await spoon->InChildren<Bone2D::Armature>()->PlayThrough(kPour);
  co_await DoMoveAway(spoon);
  const Ref<Button> bag = InBottom("BagTool")->Get<Button>();
  bag->SetEnabled(true);
  ShowHandClickTip(bag);
  Say({"level2/tie"});
}

Routine MakeLegSpaPopup::OnClickBag(Ref<Button> bag) {
  HideHandClickTip();
  bag->SetEnabled(false);
  bag->Get<Image>()->color = Color::Clear();
  bag->node()->Find("Tied")->Get<Image>()->color = Color::White();
  PlayVo(94);
  PlayTool("click");
  PlayTool("tight");
  React(animTavi, "smile");
  co_await MoveLocal(bag->node(), Vec3(0), 0.5f);
  co_await Fill(bg->Get<Image>(), 0, 1);
  const Ref<CollisionTriggerTool> tool = bag->Get<CollisionTriggerTool>();
  tool->drager()->SetEnabled(true);
  ShowHandTip(tool, tool->colliders[0]);
  PlayVo(95);
}

Routine MakeLegSpaPopup::OnToolBagHover(Ref<CollisionTriggerTool> bag) {
  HideHandTip();
  Color& tired = animLeg->GetSlot("foot_1")->color;
  PlayRubbing("Tool/wipe");
  if (!std::exchange(soothing_, true)) React(animTavi, "giggle");
  tired.a -= kSootheRate * Time::Delta();
  ShowProgress(1 - tired.a);
  if (tired.a > 0.1f) co_return;

  tired = Color::Clear();
  ShowProgress(1);
  bag->SetDragEnable(false);
  DoMoveAway(bag);
  Celebrate(kSoothed, animLeg);
  React(animTavi, "cheer");
  PlayVo(96);
  DelayFinish(&GameViewController::EndOfLegSpa, 1.5f);
}

}  // namespace tavi::Level2
