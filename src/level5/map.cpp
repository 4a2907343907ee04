// Step 5: the old sea map, a dropper of holy water, a mushroom's magic juice and a match. The map burns away to the
// last pearl, which goes into the mirror.

#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/particle_system.h"
#include "frame/widgets/switches.h"
#include "level5/game_view_controller.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi::Level5 {
namespace {

using Bone2D::Armature;

// Also the number of the map's last clip, since each tap plays the clip named after its count.
constexpr int kMapTaps = 3;
constexpr int kMushroomTaps = 4;  // One to bring it forward, and three squeezes.

}  // namespace

// The map

Routine GameViewController::OnToolMapClick(Ref<UIToolCompleteCheck> step) {
  BeginStep(step);
  PlayVo(229);
  PlayTool("click3");
  const Ref<Node> map = bg->Find("map");
  co_await ObsDomoveInAndWait(map, {.delay = 0.2f});
  // Offered only when the map has arrived; OnClickMap then takes the tap and offers it again after
  // each of the first two.
  OfferTap(map->Get<SpriteTouch>());
  QueueVo("level5/tap_map");
}

Routine GameViewController::OnClickMap() {
  const Ref<Node> map = bg->Find("map");
  TakeTap(map->Get<SpriteTouch>());
  ++clickTimes_;
  PlayTool("click3");
  // The count is already raised, so the three taps play "1", "2" and "3".
  map->InChildren<Armature>()->PlayAnimation(std::to_string(clickTimes_), kBlend);
  Cheer(kMapTapped, map);
  co_await Seconds(0.5f);
  if (clickTimes_ < kMapTaps) co_return OfferTap(map->Get<SpriteTouch>());

  PlayVo(230);
  // The mushroom counts on the same field. Left at 3, it would skip coming forward and be done
  // after a single squeeze.
  clickTimes_ = 0;
  // Lifts the map by 2; FillDropper brings it down by the same 2 once the dropper is full.
  co_await MoveY(map, map->Position().y + 2, 0.5f).SetDelay(1);
  const Ref<CollisionTriggerTool> dropper = SceneTool("DropperTool");
  co_await ObsDomoveInAndWait(dropper, {.aim = dropper->colliders[0], .delay = 0.2f});
  PlayVo(231);
}

// The dropper

Routine GameViewController::OnToolDropperHover(Ref<CollisionTriggerTool> dropper) {
  // The dropper's slot is its state: -1 shows nothing and means empty. Empty over the spring fills
  // it and full over the map drips; the other two pairings do nothing, and leave the hand tip up.
  const bool empty = dropper->InChildren<Armature>()->GetSlot("dropper_2")->DisplayIndex() == -1;
  const bool overMap = dropper->currentCollider == dropper->colliders[1];
  if (empty && !overMap) co_return co_await FillDropper(dropper);
  if (!empty && overMap) co_return co_await Drip(dropper);
}

Routine GameViewController::FillDropper(Ref<CollisionTriggerTool> dropper) {
  HideHandTip();
  const Ref<Node> spring = dropper->currentCollider->node();
  // Stops 1 above the spring's marked point, so that the dip below ends on it and the lift
  // afterwards undoes the dip.
  co_await OnToolMoveHover(dropper, {.offset = Vec3(spring->Child(0)->LocalPosition()) + Vec3(0, 1, 0)});
  co_await MoveY(dropper, dropper->node()->Position().y - 1, 0.5f);
  PlayTool("squeeze1");
  // From here on the dropper counts as full, for the hover test and for HintTarget alike.
  dropper->InChildren<Armature>()->GetSlot("dropper_2")->SetDisplayIndex(0);
  co_await Seconds(0.3f);
  co_await MoveY(dropper, dropper->node()->Position().y + 1, 0.3f);
  dropper->drager()->BackPosition(DragBackEffect::TweenPosition, 0.5f);
  co_await Seconds(0.5f);

  const Ref<Node> map = bg->Find("map");
  // The map has to be back in place before the drag is allowed, as it is the next target.
  co_await MoveY(map, map->Position().y - 2, 0.5f);
  dropper->SetDragEnable(true);
  ShowHandTip(dropper, dropper->colliders[1]);
  QueueVo("level5/drip_map");
}

Routine GameViewController::Drip(Ref<CollisionTriggerTool> dropper) {
  HideHandTip();
  co_await OnToolMoveHover(dropper, {.offset = {0, 3, -1}});
  const Ref<Armature> rig = dropper->InChildren<Armature>();
  rig->GetSlot("dropper_3")->SetDisplayIndex(0);
  PlayTool("water_drop");
  co_await rig->PlayThrough("1", kBlend);
  Cheer(kSqueezed, bg->Find("map"));
  co_await DoMoveAway(dropper);

  // The mushroom is first offered here, after OnClickMap has set the shared count back to 0.
  OfferTap(bg->Find("mushroom")->Get<SpriteTouch>());
  PlayVo(232);
}

// The mushroom

Routine GameViewController::OnClickMogu() {
  const Ref<Node> mushroom = bg->Find("mushroom");
  const Ref<SpriteTouch> touch = mushroom->Get<SpriteTouch>();
  TakeTap(touch);
  PlayTool("click3");
  // The first tap sees 0 and leaves 1, and only brings the mushroom forward. Taps two to four
  // squeeze it, and the last leaves 4, which ends the tapping below.
  if (clickTimes_++ == 0) {
    Scale(mushroom, 1, 0.6f);
    // The depth is set at once, so the whole move runs at -2 and only x and y glide.
    mushroom->SetPosition({mushroom->Position().x, mushroom->Position().y, -2});
    co_await Move(mushroom, Vec3(0, 2.5f, -2), 0.6f);
    mushroom->Find("par")->Get<ParticleSystem>()->Play();
    OfferTap(touch);
    co_return QueueVo("level5/squeeze_mushroom");
  }

  PlayTool("water_drop");
  const Ref<Armature> rig = mushroom->InChildren<Armature>();
  co_await rig->PlayThrough("1", kBlend);
  Cheer(kSqueezed, bg->Find("map"));
  // Back to clip "0" after each squeeze, before the next tap is offered.
  rig->PlayAnimation("0", kBlend);
  if (clickTimes_ < kMushroomTaps) co_return OfferTap(touch);

  co_await DoMoveAway(mushroom);
  mushroom->Find("par")->Get<ParticleSystem>()->Stop();
  const Ref<CollisionTriggerTool> match = SceneTool("MatchTool");
  ObsDomoveInAndWait(match, {.aim = match->colliders[0], .delay = 0.2f});
  PlayVo(234);
}

// The match, and the fire

Routine GameViewController::OnToolMatchHover(Ref<CollisionTriggerTool> match) {
  HideHandTip();
  // Read before the wait, while the hovered collider is still the current one.
  const Ref<Node> wick = match->currentCollider->node();
  co_await OnToolMoveHover(match, {.offset = wick->Child(0)->LocalPosition()});
  bg->Find("map/mapfire")->Get<ParticleSystem>()->Play();
  // Not awaited: the map burns while the match is put away.
  Start(FireMap());
  PlayTool("fire");
  DoMoveAway(match);
}

// The frames change at 0.5 s and 1 s, the map starts to shrink at 1.5 s and is gone at 2 s. Only
// then does the pearl appear in its stead.
Routine GameViewController::FireMap() {
  const Ref<Node> map = bg->Find("map");
  const Ref<SwitchChild> frames = map->Find("0")->Get<SwitchChild>();
  co_await Seconds(0.5f);
  frames->ChangeChildActive(1);
  co_await Seconds(0.5f);
  frames->ChangeChildActive(2);
  co_await Seconds(0.5f);
  co_await Scale(map, 0, 0.5f);

  const Ref<Node> pearl = bg->Find("pearl");
  pearl->SetActive(true);
  Cheer(kPearlSet, pearl);
  co_await Scale(pearl, 1, 0.3f);
  bg->Find("map/mapfire")->Get<ParticleSystem>()->Stop();
  PlayVo(235);
  co_await MoveY(pearl, pearl->Position().y - 2, 0.6f);

  const Ref<Node> mirror = bg->Find("mirror");
  // ShowSilveredMirror shrank this node to 0 at the end of the mirror step, so without this line
  // it would come in invisible.
  mirror->SetLocalScale(1);
  co_await ObsDomoveInAndWait(mirror, {.delay = 0.2f});
  // Offered only with the mirror at rest, because OnClickPearl flies the pearl to the spot where
  // "mirror/2" is at the tap.
  OfferTap(pearl->Get<SpriteTouch>());
  PlayVo(236);
}

Routine GameViewController::OnClickPearl() {
  const Ref<Node> pearl = bg->Find("pearl");
  TakeTap(pearl->Get<SpriteTouch>());
  PlayTool("click");
  co_await Move(pearl, bg->Find("mirror/2")->Position(), 0.6f);

  // Not awaited: the pearl fades as its particles and the mirror's shine play, and the 1 s wait
  // below covers the fade.
  Fade(pearl->InChildren<SpriteRenderer>(), 0, 0.3f);
  pearl->InChildren<ParticleSystem>()->Play();
  Shine("finallyMirr")->Play();
  PlayMagicLoop();
  TaviAnswers();
  co_await Seconds(1);
  PlayVo(237);
  EndStep(kMapStep);
}

}  // namespace tavi::Level5
