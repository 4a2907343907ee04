// Step 1: the grass is tapped off the shell, the snails are picked off with the tweezers, and the moss is brushed away.

#include "engine/graphics/sprite_renderer.h"
#include "frame/pages/block_layer.h"
#include "level3/game_view_controller.h"
#include "tools/drag/drag_zone.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi::Level3 {
namespace {

// Also the number of the last snail, as they count from 1.
constexpr int kMollusks = 4;
constexpr Color kGone{0, 0, 0, 0};

}  // namespace

// Makes the tufts tappable. From here on, an enabled touch means a tuft still on the shell, which
// is how PointAtGrass and OnClickGrass find what is left.
void GameViewController::OnToolCleanClick(Ref<UIToolCompleteCheck> step) {
  BeginStep(step);
  for (const Ref<SpriteTouch> grass : bg->Find("GrassTouch")->AllInChildren<SpriteTouch>()) grass->SetEnabled(true);
  PointAtGrass();
  PlayVo(117);
}

/// At the first tuft still growing.
void GameViewController::PointAtGrass() {
  for (const Ref<SpriteTouch> grass : bg->Find("GrassTouch")->AllInChildren<SpriteTouch>()) {
    if (grass->IsEnabled()) return ShowHandClickTip(grass);
  }
}

// Drops one tuft, then points at the next. When none is left, the tweezers are offered.
Routine GameViewController::OnClickGrass(Ref<SpriteTouch> grass) {
  TakeTap(grass);
  PlayTool("click3");
  React(animTavi, "clap");
  const Ref<Node> tuft = grass->node();
  {
    const BlockLayer::Hold blocker;
    // The tuft in the shell's slot is hidden and the touch's own sprite falls in its place, so the
    // node has to bear the slot's name.
    animShell->GetSlot(tuft->name)->color = kGone;
    tuft->Get<SpriteRenderer>()->SetEnabled(true);
    Scale(tuft, 0.3f, 0.5f);
    RotateLocal(tuft, tuft->LocalAngles().z + 180, 0.5f, Turn::Full);
    co_await MoveY(tuft, tuft->Position().y - 2, 0.5f);
  }
  tuft->SetActive(false);
  PointAtGrass();
  for (const Ref<SpriteTouch> other : bg->Find("GrassTouch")->AllInChildren<SpriteTouch>()) {
    if (other->IsEnabled()) co_return;
  }
  // Tweezers already out mean the offer has been made, so it isn't repeated.
  if (SceneTool("TweezersTool")->node()->IsActive()) co_return;
  co_await OfferTweezers();
}

Routine GameViewController::OfferTweezers() {
  animShell->PlayAnimation("2_biological", kBlend);
  PlayVo(118);
  co_await Seconds(0.5f);
  ObsDomoveInAndWait(SceneTool("TweezersTool"), {.aim = Mollusk(1)->Child(0), .delay = 0.2f});
}

Ref<Node> GameViewController::Mollusk(int number) const {
  return animShell->GetSlot("mollusks_" + std::to_string(number))->node();
}

// Picks one snail per visit, in a fixed order whichever one the player aims at. The first three
// visits send the tweezers back for more, and the fourth brings in the brush.
Routine GameViewController::OnToolTweezersHover(Ref<CollisionTriggerTool> tweezers) {
  HideMoveTip();
  const int taken = ++curTweezers_;
  const Ref<Node> mollusk = Mollusk(taken);
  // The tweezers' target lies at the origin, so that this is where they go.
  Vec2 offset = Vec2(mollusk->Position()) + Vec2{0, 0.5f};
  // The last snail is gripped from the side: the offset from it becomes (1, 0) instead of (0,
  // 0.5).
  if (taken == kMollusks) offset += Vec2{1, -0.5f};
  co_await OnToolMoveHover(tweezers, {.offset = offset});

  const Ref<Bone2D::Armature> pincers = tweezers->InChildren<Bone2D::Armature>();
  co_await pincers->PlayThrough("1_pinch");
  animShell->GetSlot(mollusk->name)->color = kGone;
  // The display number matches the snail's, so the pincers hold the one just taken; -1 below
  // empties them.
  pincers->ChangeSlotDisplayIndex("mollusks", taken);
  PlayTool("monster");
  PlayMagicLoop();
  React(animTavi, "cheer");
  PlayAt(pars[kSnailOff], mollusk);
  co_await MoveX(tweezers, -8, 0.5f);

  if (taken < kMollusks) {
    pincers->ChangeSlotDisplayIndex("mollusks", -1);
    pincers->PlayAnimation("0_rest");
    tweezers->drager()->BackPosition(DragBackEffect::TweenPosition, 0.5f);
    co_await Seconds(0.5f);
    tweezers->SetDragEnable(true);
    // With taken at 1 this points at snail 2. The early return for the last snail's sake keeps the
    // number within 4.
    ShowHandTip(tweezers, Mollusk(taken + 1)->Child(0));
    co_return;
  }
  animShell->PlayAnimation("3_moss", kBlend);
  PlayVo(120);
  const Ref<CollisionTriggerTool> brush = SceneTool("BrushTool");
  co_await ObsDomoveInAndWait(brush, {.aim = brush->colliders[0], .delay = 0.2f});
  // Enabled after the slide, so the brush can't be dragged while it is still coming in.
  brush->Get<CanvasDragTool>()->SetEnabled(true);
}

Routine GameViewController::OnToolBrushHover(Ref<CollisionTriggerTool> brush) {
  HideMoveTip();
  const Ref<Bone2D::Armature> scrubber = brush->InChildren<Bone2D::Armature>();
  // Hovering repeats, and starting the animation on each call would hold it at its first frame.
  if (scrubber->AnimIndex() != 1) scrubber->PlayAnimation("1_scrub");
  const Ref<SpriteRenderer> moss = animShell->GetSlot("moss")->node()->Child(1)->Get<SpriteRenderer>();
  co_await OnWipeHover(brush, moss->color, {.speed = -0.3f, .sound = "Tool/brush_box"});

  // Stops the brush before the closing half second, so that no more wiping comes in before
  // EndStep.
  brush->Get<CanvasDragTool>()->SetEnabled(false);
  PlayVo(122);
  React(animTavi, "cheer");
  PlayAt(pars[kMossGone], animShell);
  PlayMagicLoop();
  co_await Seconds(0.5f);
  EndStep(kCleanStep);
}

// Puts the brush back to rest, which also lets the next hover start the scrubbing again.
void GameViewController::OnEndBrush(Ref<CollisionTriggerTool> brush) {
  const Ref<Bone2D::Armature> scrubber = brush->InChildren<Bone2D::Armature>();
  if (scrubber->AnimIndex() != 0) scrubber->PlayAnimation("0_rest");
}

}  // namespace tavi::Level3
