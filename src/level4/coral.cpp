// Step 1, in the coral garden: a basket to decorate and fill with sea grass, and a coral to wake, glue, dress in
// leaves and sweep the webs with.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/core/time.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "frame/pages/block_layer.h"
#include "frame/widgets/second_scroll_view.h"
#include "level4/game_view_controller.h"
#include "levelframe/ui/choice.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/sprite/sprite_drag.h"
#include "tools/sprite/sprite_drag_hover_listener.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi::Level4 {
namespace {

constexpr int kTufts = 3;
constexpr int kLeaves = 3;
constexpr int kWebs = 3;
constexpr float kGlueSpeed = 0.35f;
constexpr float kWebSpeed = 0.55f;
constexpr std::string_view kIconPrefix = "icon_basket_";

Ref<Node> TickButton() { return LevelView::UI()->secondBar->Get<SecondScrollView>()->closeBtn; }

// Looked up by name at each call, so callers need not keep a handle across their waits.
Ref<Node> Basket() { return LevelView::Current()->sceneTools->Find("BasketTool"); }

/// Where the leaf of that number, from 0, is worn. Found by name: the coral's first child is its rig.
Ref<Node> LeafPlace(Ref<Node> coral, int leaf) { return coral->Find("Leaf" + std::to_string(leaf + 1) + "Place"); }

}  // namespace

Ref<Node> GameViewController::Coral() const { return Stage(0)->Find("Coral"); }

Routine GameViewController::OnToolBookClick(Ref<UIToolCompleteCheck> step) {
  React(animWenna, "wave");
  PlayVo(165);
  step->SetTouchEnable(false);
  HideHandClickTip();
  co_await ObsDomoveInAndWait(Basket(), {.delay = 0.2f});
  co_await UI()->ShowSecondBar(0);
  // Once the stickers are in, and unless one is chosen already: the hand on the bar's edge would be cut off earlier.
  if (!TickButton()->IsActiveSelf()) ShowHandClickTip(UI()->SecondIcons.at(0)->node()->Child(0));
}

Routine GameViewController::OnChangeBasket(Ref<Node> icon) {
  // "icon_basket_2" gives 2 and so loads "basket/basketdec_2". A name without the prefix, or with
  // no number after it, gives an empty optional, and the routine leaves before it has touched the
  // hand or the basket.
  const std::optional<int> number =
      icon->name.starts_with(kIconPrefix) ? ParseNumber<int>(icon->name.substr(kIconPrefix.size())) : std::nullopt;
  if (!number) {
    Log::Error(icon->Path() + " names no decoration of the basket");
    co_return;
  }
  // A local of the coroutine: it is held across the waits below and let go when the routine ends.
  const BlockLayer::Hold blocker;
  HideHandClickTip();
  PlayAward();
  PlayMagicLoop();
  const SpritePtr decoration = SpriteLoader::LoadSprite("basket/basketdec_" + std::to_string(*number));
  const Ref<Node> temp = UI()->secondBar->Find("temp");
  const Ref<Node> dec = Basket()->Find("dec");
  co_await Choice::Fly(icon, temp, dec->Position(), 0.3f, decoration);

  const Ref<Image> picture = dec->Get<Image>();
  // The sprite goes in before SetNativeSize, which takes its measure from the sprite that the
  // image holds at that moment.
  picture->SetSprite(decoration);
  picture->color = Color::White();
  picture->SetNativeSize();
  Cheer(kBasketCheer, temp);
  ShowHandClickTip(TickButton());
}

void GameViewController::OnClickFinish() {
  TickButton()->SetActive(false);
  HideHandClickTip();
  UI()->HideSecondBar(false);
  for (const Ref<SpriteTouch> tuft : Stage(0)->Find("GrassTouch")->AllInChildren<SpriteTouch>(Search::All)) {
    tuft->SetEnabled(true);
  }
  ShowHandClickTip(Stage(0)->Find("GrassTouch")->Child(0));
  PlayVo("level4/grass");
  React(animWenna, "talk");
}

Routine GameViewController::OnClickGrass(Ref<SpriteTouch> tuft) {
  const BlockLayer::Hold blocker;
  HideHandClickTip();
  // Switched off before the first wait, so that the same tuft cannot be counted twice. The loop
  // below also depends on it: a tuft that is still enabled is one that has not been picked.
  tuft->SetEnabled(false);
  PlayTool("pull");
  co_await Scale(tuft->node(), 0, 0.3f);

  const Ref<ParticleSystem> flying = pars[kGrassPicked];
  PlayAt(flying, tuft);
  co_await Move(flying->node(), Basket()->Position(), 0.5f);
  flying->Stop();
  // grassNum_ still counts only the tufts finished before this one, so the first tuft fills child
  // 0 of the basket's grass and the third fills child 2.
  const Ref<Node> bundle = Basket()->Find("grass")->Child(grassNum_);
  // The full size must be read before the scale is set to 0, or the bundle would have nothing to
  // grow back to.
  const Vec3 size = bundle->LocalScale();
  bundle->SetActive(true);
  bundle->SetLocalScale(0);
  co_await Scale(bundle, size, 0.3f);

  // The first two tufts make the count 1 and 2 and move the hand to a tuft still enabled. The
  // third makes it 3, and the routine goes on to send the basket off and offer the coral.
  if (++grassNum_ < kTufts) {
    for (const Ref<SpriteTouch> other : Stage(0)->Find("GrassTouch")->AllInChildren<SpriteTouch>(Search::All)) {
      if (other->IsEnabled()) co_return ShowHandClickTip(other);
    }
    co_return;
  }
  PlayVo(166);
  Cheer(kBasketCheer, Basket());
  co_await Seconds(1);
  co_await DoMoveAway(Basket());
  Basket()->SetActive(false);
  OfferTap(Coral()->Get<SpriteTouch>());
  QueueVo(167);
}

Routine GameViewController::OnClickCoral() {
  const Ref<Node> coral = Coral();
  TakeTap(coral->Get<SpriteTouch>());
  PlayTool("click");
  PlayMagicLoop();
  coral->Find("par")->Get<ParticleSystem>()->Play();
  PlayMagicLoop();
  React(animCoral, "wake", "glad");
  Scale(coral, 1, 0.5f).SetEase(Ease::Linear);
  co_await Move(coral, Vec3(0, 0, -1), 0.5f).SetEase(Ease::Linear);

  const Ref<Node> glue = Stage(0)->Find("glue");
  co_await ObsDomoveInAndWait(glue, {.delay = 0.2f});
  OfferTap(glue->InChildren<SpriteTouch>());
  PlayVo("level4/glue");
  React(animWenna, "talk");
}

Routine GameViewController::OnClickGlue() {
  const Ref<Node> glue = Stage(0)->Find("glue");
  TakeTap(glue->InChildren<SpriteTouch>());
  PlayTool("botton_open");
  co_await glue->InChildren<Bone2D::Armature>()->PlayThrough("open");

  const Ref<CollisionTriggerTool> brush = SceneTool("BrushTool");
  ObsDomoveInAndWait(brush, {.aim = brush->colliders[0], .delay = 0.2f});
  PlayVo("level4/brush");
  React(animWenna, "talk");
}

Routine GameViewController::OnToolBrushHover(Ref<CollisionTriggerTool> brush) {
  // Child "0" of the brush tells the two halves of this handler apart. While it is inactive the
  // brush is dry and only colliders[0], the glue, counts; once it is active only colliders[1], on
  // the coral, does. HintTarget reads the same child, so the two must change together.
  const Ref<Node> dipped = brush->node()->Find("0");
  if (!dipped->IsActiveSelf()) {
    if (brush->currentCollider != brush->colliders[0]) co_return;
    HideHandTip();
    co_await OnToolMoveHover(brush, {.offset = {0, 1.2f}, .angle = brush->node()->Angles().z});
    PlayTool("stir");
    PlayTool("stir", 0.6f);
    const Vec3 up = brush->node()->Position();
    // Legs 0 and 2 go 0.5 down, legs 1 and 3 return to the start, so the brush ends where it began
    // after 4 × 0.3 = 1.2 seconds.
    for (int leg = 0; leg < 4; ++leg) co_await Move(brush->node(), up - Vec3(0, leg % 2 == 0 ? 0.5f : 0, 0), 0.3f);
    // Set only once the stirring is over: from here on the next hover takes the second half of
    // this routine.
    dipped->SetActive(true);
    brush->drager()->BackPosition(DragBackEffect::TweenPosition, 0.5f);
    co_await Seconds(0.5f);
    const Ref<Node> glue = brush->colliders[0]->node()->Parent();
    DoMoveAway(glue);
    brush->SetDragEnable(true);
    ShowHandTip(brush, brush->colliders[1]);
    co_return PlayVo("level4/glue_coral");
  }

  if (brush->currentCollider != brush->colliders[1]) co_return;
  HideHandTip();
  // A reference into the renderer, so the wipe changes the colour that is on screen and not a
  // copy.
  Color& shine = Coral()->Find("glue")->Get<SpriteRenderer>()->color;
  co_await OnWipeHover(brush, shine, {.speed = kGlueSpeed});
  brush->colliders[1]->SetEnabled(false);  // It lies on the coral, and would catch the coral's own drag.

  const Ref<Node> leaves = Stage(0)->Find("Grass");
  co_await ObsDomoveInAndWait(leaves, {.delay = 0.2f});
  leavesNum_ = 0;
  ArmLeaf(0);
  PlayVo("level4/leaves");
  React(animWenna, "talk");
}

// Makes one leaf ready to be dragged. OnLeavesDrag does not look at which leaf it was given but
// takes the place from leavesNum_, so the leaf armed here must be the one with that number, as
// both callers see to.
void GameViewController::ArmLeaf(int leaf) {
  const Ref<Node> picked = Stage(0)->Find("Grass")->Child(leaf);
  picked->Get<Collider>()->SetEnabled(true);
  picked->Get<SpriteDrag>()->SetEnabled(true);
  picked->Get<SpriteDragHoverListener>()->SetEnabled(true);
  ShowHandTip(picked, LeafPlace(Coral(), leaf));
}

Routine GameViewController::OnLeavesDrag(Ref<Node> leaf) {
  HideHandTip();
  leaf->Get<SpriteDrag>()->PauseDragState();
  // With its collider off, the leaf cannot set off another hover while it flies to its place.
  leaf->Get<Collider>()->SetEnabled(false);
  const Ref<Node> place = LeafPlace(Coral(), leavesNum_);
  co_await Move(leaf, Vec2(place->Position()), 0.5f);

  PlayTool("drop");
  Cheer(kLeafOn, place);
  React(animCoral, "wake", "glad");
  co_await Scale(leaf, 0, 0.3f);
  leaf->SetActive(false);
  PlayMagicLoop();
  co_await Scale(place, 1, 0.3f);

  // After the first leaf the count is 1 and leaf 1 is armed; after the third it is 3, and the
  // coral itself becomes the thing to drag.
  if (++leavesNum_ < kLeaves) co_return ArmLeaf(leavesNum_);
  PlayVo(168);
  Coral()->Find("par2")->Get<ParticleSystem>()->Play();
  PlayMagicLoop();
  DoMoveAway(Stage(0)->Find("Grass"));
  co_await Seconds(0.5f);

  const Ref<Node> coral = Coral();
  // Enabled before the coral's drag is, because OnDragCoral hands this collider to KeepInside as
  // soon as the coral moves.
  Stage(0)->Find("Limit")->Get<Collider>()->SetEnabled(true);
  Scale(coral, 0.7f, 0.3f);
  co_await MoveY(coral, -2.5f, 0.3f);
  coral->Get<SpriteDrag>()->SetEnabled(true);
  coral->Get<SpriteDragHoverListener>()->SetEnabled(true);
  ShowHandTip(coral, Stage(0)->Find("silk")->Child(0));
  QueueVo(170);
}

void GameViewController::OnDragCoral(Ref<Node> coral) { KeepInside(coral, *Stage(0)->Find("Limit")->Get<Collider>()); }

void GameViewController::OnCoralLetGo(Ref<Node> coral) {
  if (webNum_ >= kWebs) return;
  const auto webs = Stage(0)->Find("silk")->Children();
  for (const Ref<Node> web : webs) web->Find("dustP")->Get<ParticleSystem>()->Stop();
  // Webs that are gone are inactive, so this finds the first one left in child order, which need
  // not be the one under the coral.
  const auto left = std::ranges::find_if(webs, [](Ref<Node> web) { return web->IsActiveSelf(); });
  if (left == webs.end()) return;
  // Compares the bounding boxes, not the exact outlines, to choose between the two kinds of hand.
  const bool onIt = coral->Get<Collider>()->Bounds().Overlaps((*left)->Get<Collider>()->Bounds());
  onIt ? ShowYoyoHandTip(coral, *left) : ShowHandTip(coral, *left);
}

Routine GameViewController::OnToolCoralHover(Ref<Node> coral, Ref<Node> web) {
  // Hovers can still arrive after the third web has gone. Without this check they would go on
  // counting and could start the mid story again.
  if (webNum_ >= kWebs) co_return;
  HideHandTip();
  PlayRubbing("Tool/wipe");
  const Ref<ParticleSystem> dust = web->Find("dustP")->Get<ParticleSystem>();
  // Started only when it is not running, since this handler is called again and again during a
  // sweep and would otherwise restart the dust.
  if (!dust->IsPlaying()) dust->Play();
  Color& silk = web->Get<SpriteRenderer>()->color;
  // Scaled by the frame time, so the pace does not hang on the frame rate. A web that starts at
  // alpha 1 is gone after (1 - 0.1) / 0.55, about 1.6 seconds of sweeping; lifting the coral keeps
  // what has been done so far.
  silk.a -= kWebSpeed * Time::Delta();
  if (silk.a > 0.1f) co_return;

  Cheer(kWebGone, web);
  // Made inactive before the search below, which would otherwise point the hand at the web just
  // swept.
  web->SetActive(false);
  if (++webNum_ < kWebs) {
    for (const Ref<Node> other : Stage(0)->Find("silk")->Children()) {
      if (!other->IsActiveSelf()) continue;
      ShowHandTip(coral, other);
      co_return PlayVo(170);  // on to the next, while the finger may still rest on the coral
    }
  }
  coral->Get<SpriteDrag>()->PauseDragState();
  PlayVo(171);
  co_await Seconds(0.5f);
  co_await DoMoveAway(coral);
  co_await StartMidStory();
}

}  // namespace tavi::Level4
