/*
 * Treats four scrapes in three stages of rubbing, each with its own tool. Every hover call changes
 * the alpha of the scrape's child at index curToolNum_; past a threshold the layer is marked done,
 * the scrape is taken from the tool's targets and hurtCount_ drops. At 0, NextStage resets the
 * count and brings the next tool, while the aloe stage finishes the game itself. The children of
 * each scrape and of `bottom` must therefore follow the order of the stages.
 */
#include "level3/wounds/make_cure_popup.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "frame/Bone2D/armature.h"
#include "frame/audio/audio_manager.h"

namespace tavi::Level3 {
namespace {

constexpr int kWounds = 4;
constexpr float kRubSpeed = 0.8f;
/// A layer that its stage has finished is marked so, for the arrows.
constexpr float kDone = -1;

// Exact comparison works because MarkDone stores this very constant; a layer must not start at z
// -1, or it would count as finished.
bool IsDone(Ref<Node> layer) { return layer->LocalPosition().z == kDone; }

void MarkDone(Ref<Node> layer) {
  const Vec3 place = layer->LocalPosition();
  layer->SetLocalPosition({place.x, place.y, kDone});
}

Ref<Bone2D::Armature> SwabOf(Ref<CollisionTriggerTool> swab) { return swab->InChildren<Bone2D::Armature>(); }

// Display 0 is the undipped swab; Dip switches the slot to 1.
bool IsDipped(Ref<CollisionTriggerTool> swab) { return SwabOf(swab)->GetSlot("cotton_swabs")->DisplayIndex() != 0; }

}  // namespace

TAVI_COMPONENT(MakeCurePopup, MiniGame) {
  TAVI_FIELDS(medicine, animTavi, animTurtle);
  TAVI_METHODS(OnToolCureHover, OnToolCottonHover, OnToolAloeHover, ShowCottonArrow);
}

Routine MakeCurePopup::Intro() {
  PlayVo(77);
  bottom->SetLocalScale(1);
  co_await BringIn(StageTool(1)->node());
}

bool MakeCurePopup::NeedsArrow(Ref<Collider> target) const {
  const Ref<Node> wound = target->node();
  // The count is tested first, so that a target without a layer for this stage keeps its arrow and
  // Child is not asked for an index it lacks.
  return wound->ChildCount() <= curToolNum_ || !IsDone(wound->Child(curToolNum_));
}

void MakeCurePopup::ShowCottonArrow(Ref<CollisionTriggerTool> tool) {
  if (IsDipped(tool)) return ShowArrow(tool);
  if (const Ref<Collider> bottle = tool->colliders[0]) bottle->node()->Find("UIArrow")->SetLocalScale(1);
}

void MakeCurePopup::HideCurrArrow(Ref<Node> target) { target->Find("UIArrow")->SetLocalScale(0); }

// Stage 1: the sponge cleans, and leaves foam that melts away.
Routine MakeCurePopup::OnToolCureHover(Ref<CollisionTriggerTool> tool) {
  PlayRubbing("Sounds/LV3/wipe1");
  const Ref<Node> wound = tool->currentCollider->node();
  const Ref<Image> layer = Layer(*tool)->Get<Image>();
  // From clear, the 0.9 below is reached after 0.9 / 0.8, or about 1.1 seconds of rubbing.
  layer->color.a += kRubSpeed * Time::Delta();
  if (layer->color.a < 0.9f) co_return;

  MarkDone(layer->node());
  layer->color = Color(1);
  HideCurrArrow(wound);
  Celebrate(kHealed, layer);
  tool->TempRemoveCurrentCollider();
  --hurtCount_;
  React(animTavi, "clap");
  React(animTurtle, "happy");
  Fade(layer, 0, 0.8f).OnComplete(wound, [wound] { wound->InChildren<ParticleSystem>()->Play(); });
  if (hurtCount_ == 0) co_await NextStage(tool);
}

// Stage 2: the swab is dipped in the bottle, and dabs medicine on.
Routine MakeCurePopup::OnToolCottonHover(Ref<CollisionTriggerTool> swab) {
  if (!IsDipped(swab)) {
    // std::exchange gives the old value and sets the flag, so further hover calls while the swab
    // still looks undipped cannot start a second Dip. The flag stays set, since one dip serves all
    // four scrapes.
    if (swab->currentCollider == swab->colliders[0] && !std::exchange(dipping_, true)) co_await Dip(swab);
    co_return;
  }
  PlayRubbing("Sounds/LV3/wipe");
  const Ref<Node> wound = swab->currentCollider->node();
  const Ref<Image> layer = Layer(*swab)->Get<Image>();
  layer->color.a += kRubSpeed * Time::Delta();
  // At about 1.1 seconds a scrape, the cotton loses roughly 0.45 of its alpha over all four.
  SwabOf(swab)->GetSlot("cotton_swabs")->color.a -= 0.1f * Time::Delta();
  if (layer->color.a < 0.9f) co_return;

  MarkDone(layer->node());
  Fade(layer, 0, 0.5f);
  HideCurrArrow(wound);
  --hurtCount_;
  Fade(wound->Get<Image>(), 0, 0.5f);
  // Child 3 is the layer that the aloe rubs away in stage 3, so it has to be brought to full alpha
  // here.
  Fade(wound->Child(3)->Get<Image>(), 1, 0.5f);
  swab->TempRemoveCurrentCollider();
  Celebrate(kHealed, layer);
  React(animTurtle, "happy");
  if (hurtCount_ == 0) co_await NextStage(swab);
}

Routine MakeCurePopup::Dip(Ref<CollisionTriggerTool> swab) {
  HideArrow(swab);
  // Dragging stays off until the swab has been dipped and the bottle has left, so the finger
  // cannot pull it out of the animation.
  swab->SetDragEnable(false);
  co_await Move(swab, swab->currentCollider->node()->Position(), 0.5f);
  swab->RemoveCurrentCollider({}, TargetRemoval::Destroy);
  PlaySound("Sounds/lv3/foam");
  const Ref<Bone2D::Armature> look = SwabOf(swab);
  // From this moment IsDipped is true, and hovering paints medicine instead of looking for the
  // bottle.
  After(0.4f, [look] { look->ChangeSlotDisplayIndex("cotton_swabs", 1); });
  co_await look->PlayThrough("2work");
  look->PlayAnimation("1standby");
  swab->drager()->BackPosition(DragBackEffect::TweenPosition, 0.5f);
  co_await MoveLocalX(medicine, 600, 0.5f);
  swab->SetDragEnable(true);
  ShowWayToTarget(swab, 1);
}

// Stage 3: the aloe soothes the mended places away.
Routine MakeCurePopup::OnToolAloeHover(Ref<CollisionTriggerTool> aloe) {
  PlayRubbing("Sounds/LV3/foam");
  const Ref<Node> wound = aloe->currentCollider->node();
  const Ref<Image> layer = Layer(*aloe)->Get<Image>();
  layer->color.a -= kRubSpeed * Time::Delta();
  // This stage runs the other way: alpha falls from 1 and counts as done at 0.1.
  if (layer->color.a > 0.1f) co_return;

  MarkDone(layer->node());
  layer->color = Color(1, 1, 1, 0);
  HideCurrArrow(wound);
  --hurtCount_;
  aloe->TempRemoveCurrentCollider();
  Celebrate(kHealed, layer);
  React(animTurtle, "happy");
  if (hurtCount_ > 0) co_return;

  PlayVo("m_perfect");
  React(animTavi, "cheer");
  React(animTurtle, "happy", "well");
  aloe->SetDragEnable(false);
  co_await MoveX(aloe, -7, 0.5f);
  DelayFinish();
}

Routine MakeCurePopup::NextStage(Ref<CollisionTriggerTool> done) {
  hurtCount_ = kWounds;
  // The stage moves on before the first await, so Layer and NeedsArrow already refer to the new
  // one while the old tool slides away.
  ++curToolNum_;
  done->SetDragEnable(false);
  HideHandTip();
  co_await MoveX(done, -7, 0.5f);
  const Ref<CollisionTriggerTool> next = StageTool(curToolNum_);
  if (curToolNum_ == 2) {
    // Not awaited, so the bottle slides in together with the swab.
    MoveLocalX(medicine, 190, 0.5f);
    co_await Unpark(next->node());
    PlayVo("77-1");
  } else {
    co_await Unpark(next->node());
    PlayVo(78);
  }
  Offer(next->node());
}

}  // namespace tavi::Level3
