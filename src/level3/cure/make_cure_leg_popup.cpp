/*
 * Runs one of two chains of tools, picked by `chain`, in which a finished tool's handler brings in
 * the next. The leg chain goes from scanner to ice choice, ice, brush and wand, and then swaps
 * `bg` for `bg2`, where pairs of dots are joined. The stone chain goes from knife to grinder, wand
 * and cup by way of NextStoneTool. Hover handlers may run many times for one tool, so rubbing
 * progress is kept in the scene, as an image's alpha or a node's scale, and the code past the
 * threshold ends the step. Both chains close through DelayFinish, each with its own
 * GameViewController method.
 */
#include "level3/cure/make_cure_leg_popup.h"

#include "engine/graphics/sprite.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/block_layer.h"
#include "level3/game_view_controller.h"
#include "level3/level_page_manager.h"
#include "levelframe/ui/choice.h"
#include "tools/drag/drag_zone.h"

namespace tavi::Level3 {
namespace {

constexpr int kPairs = 3;
// An index among the children of "Legs", counted from 0: the sixth child.
constexpr int kHurtLeg = 5;
// Scale lost per second of waving. From a depth of 1, the wand would need (1 - 0.1) / 0.35, about
// 2.6 seconds, to reach kWandDone.
constexpr float kWandSpeed = 0.35f;
constexpr float kWandDone = 0.1f;

Ref<Image> ImageOf(Ref<Node> node) { return node->Get<Image>(); }

/// The pictures are counted from 0.
SpritePtr PackSprite(int number) { return Sprite::Find("level3/cure/leg#pack" + std::to_string(number - 1)); }

/// The dots of a pair are known by their parents' names: a target's holds its point's.
bool Matches(Ref<CollisionTriggerTool> point) {
  // A containment test, not equality: a point under "a" matches a target under "a_end", but not
  // one under "b_end". No pair's name may therefore be part of another pair's target name. The
  // point must have a current collider when this is called.
  return point->currentCollider->node()->Parent()->name.find(point->node()->Parent()->name) != std::string::npos;
}

}  // namespace

TAVI_COMPONENT(MakeCureLegPopup, MiniGame) {
  TAVI_FIELDS(chain, bar, bg2, animWenna);
  TAVI_METHODS(OnToolScannerHover, OnChangeIce, OnToolIceHover, OnToolBrushHover, OnToolWandHover, OnToolPointHover,
               OnPointStart, OnPointEnd);
  TAVI_METHODS(OnToolKnifeHover, OnCompletePaint, OnToolGrindHover, OnTooGrindHoverOut, OnToolWand1Hover,
               OnToolWandHoverOut, OnToolCupHover);
}

Routine MakeCureLegPopup::Intro() {
  // In the stone chain the scanner is the knife, and "hurt" lies where its line begins.
  co_await ObsDomoveInAndWait(InBottom("ScannerTool"), {.aim = InBg("hurt"), .delay = 0.2f});
  if (chain != "stone") co_return Say({"cure_scan"});
  // The hand's path starts at the tool and then takes the children of "StoneLine" in their order
  // in the scene, so that order is the order of carving shown to the child.
  std::vector<Aim> way{InBottom("ScannerTool")};
  for (const Ref<Node>& point : InBg("StoneLine")->Children()) way.emplace_back(point);
  ShowPathTip(way);
  Say({"stone_carve"});
}

void MakeCureLegPopup::OnGivenUp() {
  // The stone chain is played from the toy box, when there is no hurt leg to point back to.
  if (chain != "leg") return;
  // Without a page manager the view is null, and the hint below is skipped.
  const Ref<GameViewController> view =
      LevelPageManager::Instance ? LevelPageManager::Instance->gameViewController : nullptr;
  // OnEndOfCure hides "Legs" once the leg is mended, so the hand points only while the legs are
  // still there.
  if (view && view->bg->Find("Legs")->IsActive()) view->ShowHandClickTip(view->bg->Find("Legs")->Child(kHurtLeg));
}

// The scan and the ice

Routine MakeCureLegPopup::OnToolScannerHover(Ref<CollisionTriggerTool> scanner) {
  HideHandTip();
  co_await OnToolMoveHover(scanner);
  PlaySound("Tool/fail");
  // Five yoyo loops of 0.3 seconds take 1.5 seconds. The odd count makes the last one end on alpha
  // 1, so the picture stays lit; an even count would leave it as it began.
  co_await Fade(ImageOf(scanner->node()->Find("0")), 1, 0.3f).SetLoops(5, Loop::Yoyo);
  PlayVo(143);
  React(animWenna, "ouch", "idle");
  co_await DoMoveAway(scanner);
  // Not awaited, so that the wound and the nerve appear together; the wait on the second fade,
  // which is as long, covers both.
  Fade(ImageOf(InBg("hurt/0")), 1, 0.3f);
  co_await Fade(ImageOf(InBg("hurt/nerve/0")), 1, 0.3f);
  // Started and not awaited: the hover handler ends here, while the choice goes on waiting for the
  // child.
  Start(ChooseIce());
}

Routine MakeCureLegPopup::ChooseIce() {
  // The wait for the tick is set up before the bar slides in, and is only awaited further down,
  // after the hint.
  Completion ticked = Choice::Tick(*bar);
  // The packs rest at 875 pixels, and come from as far to the left.
  co_await Choice::SlideIn(*bar, {.offset = -1750});
  ShowHandClickTip(bar->content->Child(0)->Child(0));
  co_await ticked;

  // The choice is over: a pack tapped while the bar leaves changes nothing.
  iceConfirmed_ = true;
  HideHandClickTip();
  const Ref<Node> ice = InBottom("IceSpot/IceTool");
  // OnChangeIce sets `pack_` before it shows the tick, so the number is the last pack tapped: pack
  // 2 takes the sprite "pack1".
  ice->Get<Image>()->SetSprite(PackSprite(pack_));
  bar->closeBtn->SetActive(false);
  co_await DoMoveAway(bar->node());
  co_await MoveLocalY(ice, 0, 0.5f);
  // Dragging is switched on only when the pack has reached its resting height, so that the finger
  // and the tween don't both move it.
  ice->Get<CanvasDrag>()->SetEnabled(true);
  ShowHandTip(ice, InBg("hurt"));
  Say({"cure_ice"});
}

// Runs at each tap on a pack until the tick is pressed, so the child may change her mind: a later
// tap replaces the number and the picture, and plays the pack's entrance again.
Routine MakeCureLegPopup::OnChangeIce(Ref<Node> icon) {
  if (iceConfirmed_) co_return;
  HideHandClickTip();
  PlayAward();
  React(animWenna, "better");
  pack_ = Choice::NumberOf(*icon);
  const Ref<Node> ice = InBottom("IceSpot/IceTool");
  ice->Get<Image>()->SetSprite(PackSprite(pack_));
  {
    // Touches are held off only for the entrance. The inner scope ends the hold before the tick
    // and its hint are shown.
    const BlockLayer::Hold blocker;
    co_await ApearIce();
  }
  // The first choice brings up the tick with its hint; later taps find it active and leave it
  // alone.
  if (!bar->closeBtn->IsActive()) {
    bar->closeBtn->SetActive(true);
    ShowHandClickTip(bar->closeBtn);
  }
}

Routine MakeCureLegPopup::ApearIce() {
  const Ref<Node> ice = InBottom("IceSpot/IceTool");
  ice->SetActive(true);
  // The resting place is given in local coordinates, then read back in world ones, so that the
  // pack can start from x = -8 at the same height and depth and glide to it. There is no wait
  // between these steps, so the pack isn't drawn at its goal first.
  ice->SetLocalPosition({0, 120, 0});
  const Vec3 place = ice->Position();
  ice->SetPosition({-8, place.y, place.z});
  co_await Move(ice, place, 0.5f).SetEase(Ease::OutBack);
  PlayMagicLoop();
  PlayAt(par[kBurst], ice);
}

void MakeCureLegPopup::PlayAward() {
  // Counts first, then chooses: tap 1 says "beautiful", tap 2 nothing, tap 3 "cool", tap 4
  // nothing, and tap 5 starts the round again.
  switch (++awardNum_ % 4) {
    case 1:
      return PlayVo("f_wenna_beautiful");
    case 3:
      return PlayVo("f_wenna_cool");
    default:
      return;
  }
}

Routine MakeCureLegPopup::OnToolIceHover(Ref<CollisionTriggerTool> ice) {
  HideHandTip();
  const Ref<Image> calm = ImageOf(InBg("hurt/nerve")->Child(1));
  // The wipe raises the alpha of the first picture by 0.35 a second, and each step raises `calm`
  // along with it by 0.4, so two seconds of rubbing add 0.7 and 0.8. What follows the wait belongs
  // to the finished wipe.
  co_await OnWipeHover(ice, ImageOf(InBg("hurt/0")->Child(0))->color,
                       {.speed = 0.35f, .onStep = Callback<>(this, [calm] { calm->color.a += 0.4f * Time::Delta(); })});

  if (ice->dragingParticle) ice->dragingParticle->Stop();
  StopSounds();
  PlayVo(144);
  React(animWenna, "better", "idle");
  PlayMagicLoop();
  // The bottle has to arrive before the brush, whose hint aims at it.
  co_await ObsDomoveInAndWait(InBottom("Bottle"), {.delay = 0.2f});
  co_await ObsDomoveInAndWait(InBottom("BrushTool"), {.aim = InBottom("Bottle"), .delay = 0.2f});
  PlayVo(145);
}

// The medicine and the wand

Routine MakeCureLegPopup::OnToolBrushHover(Ref<CollisionTriggerTool> brush) {
  // The brush's child "0" is its only record of being loaded; DipBrush switches it on. Target 0 is
  // the bottle and target 1 the wound. An empty brush over the wound, or a loaded one over the
  // bottle, does nothing.
  const bool loaded = brush->node()->Find("0")->IsActive();
  if (!loaded && brush->currentCollider == brush->colliders[0]) co_return co_await DipBrush(brush);
  if (!loaded || brush->currentCollider != brush->colliders[1]) co_return;

  HideHandTip();
  const Ref<Image> medicine = ImageOf(InBg("hurt/medicine"));
  co_await OnWipeHover(brush, medicine->color, {.speed = 0.35f});
  Celebrate(kPainted, medicine);
  React(animWenna, "better", "idle");
  // Not awaited: the bottle leaves while the wand comes in.
  DoMoveAway(InBottom("Bottle"));
  co_await OfferWand();
}

Routine MakeCureLegPopup::DipBrush(Ref<CollisionTriggerTool> brush) {
  HideHandTip();
  // Kept before the first wait, since the tool's current collider may change as the brush moves
  // back, and the target is still needed to send it away.
  const Ref<Node> bottleTarget = brush->currentCollider->node();
  co_await OnToolMoveHover(brush, {.offset = {0.1f, 1.2f}});
  PlaySound("Tool/stir");
  PlaySound("Tool/stir", 0.6f);
  bottleTarget->Child(0)->SetActive(true);
  // Four yoyo loops are down, up, down, up: 1.2 seconds, ending at the height where the dip began.
  co_await MoveY(brush, brush->node()->Position().y - 0.5f, 0.3f).SetLoops(4, Loop::Yoyo);
  brush->node()->Find("0")->SetActive(true);
  brush->drager()->BackPosition(DragBackEffect::TweenPosition, 0.5f);
  // As long as the way back started above, which isn't awaited itself.
  co_await Seconds(0.5f);
  co_await DoMoveAway(bottleTarget);
  // The child gets the brush again only when it is loaded and back in place, with the bottle's
  // target gone.
  brush->SetDragEnable(true);
  ShowWayToTarget(brush, 1);
}

Routine MakeCureLegPopup::OfferWand() {
  const Ref<Node> wand = InBottom("WandTool");
  co_await ObsDomoveInAndWait(wand, {.aim = InBg("hurt/medicine"), .delay = 0.2f});
  // Enabled after the entrance; OnToolWandHover disables it again once the medicine is used up.
  wand->Get<CanvasDragTool>()->SetEnabled(true);
  Say({"cure_wand"});
}

Routine MakeCureLegPopup::OnToolWandHover(Ref<CollisionTriggerTool> wand) {
  HideHandTip();
  PlayRubbing("Sounds/LV5/magic_wand");
  // The medicine's depth counts the waving, and stays when the finger is lifted.
  const Ref<Node> medicine = InBg("hurt/medicine");
  Vec3 depth = medicine->LocalScale();
  // Keeps the ending from starting twice. With a depth of 0.104 and a frame of 1/60 second, the
  // step is about 0.006: the depth becomes 0.098, the second test lets this call go on to the
  // ending, and any later call stops here.
  if (depth.z <= kWandDone) co_return;
  depth.z -= kWandSpeed * Time::Delta();
  medicine->SetLocalScale(depth);
  if (depth.z > kWandDone) co_return;

  // Held to the end of the routine, so nothing can be touched until the nerves are shown and the
  // first pair is pointed out.
  const BlockLayer::Hold blocker;
  wand->SetDragEnable(false);
  wand->Get<CanvasDragTool>()->SetEnabled(false);
  co_await RotateLocal(wand, wand->node()->LocalAngles().z + 20, 0.3f, Turn::Full);
  const Ref<ParticleSystem> trail = par[kTrail];
  PlayAt(trail, wand->node()->Find("Trigger"));
  co_await Seconds(0.3f);
  co_await Move(trail, medicine->Position(), 0.3f);
  Fade(ImageOf(InBg("hurt/0")->Child(1)), 1, 0.5f);
  Celebrate(kBurst, trail);
  co_await Fade(ImageOf(medicine), 0, 0.5f);
  trail->Stop();
  PlayVo(146);
  React(animWenna, "cheer", "calm");
  co_await DoMoveAway(wand);

  // The nerves are switched on before the leg's background empties, so that they come into view
  // behind it as its fill runs down to 0.
  bg2->SetActive(true);
  Scale(InBg("hurt"), 0, 0.5f);
  co_await Fill(bg->Get<Image>(), 0, 0.5f);
  bg->SetActive(false);
  PlayVo(147);
  PointAtNextPair();
}

// The nerves

Ref<Collider> MakeCureLegPopup::HintTarget(Ref<CollisionTriggerTool> tool) const {
  // Tools outside `bg2` keep the base class's hint, as does every tool of a template that has no
  // `bg2`.
  if (!bg2 || !tool->node()->IsUnder(bg2)) return MiniGame::HintTarget(tool);
  for (const Ref<Collider> target : tool->LiveTargets()) {
    // The same name test as in Matches, made on each live target instead of the one touched. If
    // none fits, the base class chooses.
    if (target->node()->Parent()->name.find(tool->node()->Parent()->name) != std::string::npos) return target;
  }
  return MiniGame::HintTarget(tool);
}

void MakeCureLegPopup::PointAtNextPair() {
  for (const Ref<CollisionTriggerTool> point : bg2->AllInChildren<CollisionTriggerTool>()) {
    // Points that can no longer be picked up are passed over, as OnToolPointHover switches off the
    // drag of a joined one. With none left, no hint is shown.
    if (point->drager()->CanBePickedUp()) return ShowHandTip(point, HintTarget(point));
  }
}

void MakeCureLegPopup::OnPointStart(Ref<CollisionTriggerTool> point) { point->node()->Find("tip")->SetActive(false); }

void MakeCureLegPopup::OnPointEnd(Ref<CollisionTriggerTool> point) { point->node()->Find("tip")->SetActive(true); }

Routine MakeCureLegPopup::OnToolPointHover(Ref<CollisionTriggerTool> point) {
  if (!Matches(point)) {
    PlaySound("Tool/bounce");
    // The point can't be caught on its way back: the drag returns after 0.3 seconds, the length of
    // the tween.
    point->SetDragEnable(false);
    point->drager()->BackPosition(DragBackEffect::TweenPosition, 0.3f);
    PlayVo(148);
    React(animWenna, "ouch", "calm");
    co_await Seconds(0.3f);
    point->SetDragEnable(true);
    co_return;
  }

  StopSounds();
  HideHandTip();
  point->SetDragEnable(false);
  // Optional, so that it can be dropped by hand when another pair follows; otherwise it lasts as
  // long as the routine.
  std::optional<BlockLayer::Hold> blocker(std::in_place);
  PlaySound("Tool/click4");
  // The point's parent names the whole pair: for "a", the line is "a2" and its light "alighting".
  // All three values are taken before the waits, after which the current collider may have
  // changed.
  const std::string pair = point->node()->Parent()->name;
  const Ref<Node> from = point->node()->Parent();
  const Ref<Node> to = point->currentCollider->node()->Parent();
  Fill(ImageOf(bg2->Find(pair + "2")), 1, 0.3f);
  Fade(ImageOf(from), 0, 0.3f);
  co_await Fade(ImageOf(to), 0, 0.3f);
  bg2->Find(pair + "lighting")->SetActive(true);
  PlaySound("Tool/elec");
  bg2->Find(pair + "2")->Child(0)->SetActive(true);
  from->SetActive(false);
  to->SetActive(false);
  PlayMagicLoop();
  React(animWenna, "cheer", "calm");

  // Joins 1 and 2 lead to the next pair; join 3 makes `node_` equal to kPairs and falls through to
  // the ending.
  if (++node_ < kPairs) {
    blocker.reset();
    PointAtNextPair();
    co_return;
  }
  // The game is won: it stays blocked until it closes.
  PlayVo(149);
  co_await Seconds(1);
  DelayFinish(&GameViewController::OnEndOfCure, 1.5f);
}

}  // namespace tavi::Level3

namespace tavi::Level3 {
namespace {

// Alpha gained per second. Starting from 0, the grinder's limit of 0.9 takes 2.25 seconds and the
// wand's 0.95 about 2.4.
constexpr float kStoneSpeed = 0.4f;

void PlayIfStill(Ref<ParticleSystem> effect) {
  // Hover handlers call this again and again, so an effect that is already running is left to run
  // on.
  if (!effect->IsPlaying()) effect->Play();
}

void StopIfPlaying(Ref<ParticleSystem> effect) {
  if (effect->IsPlaying()) effect->Stop();
}

}  // namespace

// The stone chain: the knife carves along the line, the grinder smooths the stone, the wand charges it and the cup
// washes it.

// The knife paints; while it is carried over the stone it sounds, and sparkles.
void MakeCureLegPopup::OnToolKnifeHover(Ref<Node> spark) {
  PlayRubbing("Sounds/LV3/write");
  if (!spark->IsActive()) spark->SetActive(true);
}

Routine MakeCureLegPopup::OnCompletePaint(Ref<Node> knife) {
  HideHandTip();
  knife->Get<BaseTool>()->SetDragEnable(false);
  knife->Find("Spark")->SetActive(false);
  InBg("StoneLine")->SetActive(false);
  ImageOf(InBg("Line"))->color = Color(1);
  Celebrate(kBurst, InBg("Stone"));
  // The knife slides out to the side before NextStoneTool switches it off; the other way round, it
  // would vanish on the spot.
  co_await MoveX(knife, 7, 0.5f);
  co_await NextStoneTool(knife, "Grind", "91");
}

// `next` is a view and is read before the first wait. `line` is needed after it, so the routine
// holds its own copy.
Routine MakeCureLegPopup::NextStoneTool(Ref<Node> done, std::string_view next, std::string line) {
  React(animWenna, "clap");
  done->SetActive(false);
  const Ref<Node> tool = InBottom(next);
  co_await Unpark(tool);
  PlayVo(line);
  Offer(tool);
}

Routine MakeCureLegPopup::OnToolGrindHover(Ref<CollisionTriggerTool> grinder) {
  HideHandTip();
  PlayIfStill(grinder->node()->Find("huohua")->Get<ParticleSystem>());
  PlayRubbing("Sounds/LV3/grind_gem");
  const Ref<Image> smooth = ImageOf(InBg("Stone")->Child(0));
  smooth->color.a += kStoneSpeed * Time::Delta();
  if (smooth->color.a < 0.9f) co_return;

  // The last tenth needn't be rubbed: from 0.9 on, the smooth picture jumps to its full value.
  smooth->color = Color(1);
  InBg("Line")->SetActive(false);
  InBg("Carving")->SetActive(false);
  // Only the stone's own picture is cleared. Its node must stay active, because its children carry
  // the work: child 0 is the smooth stone, child 1 is charged by the wand and child 2 appears
  // under the cup's water.
  ImageOf(InBg("Stone"))->color = Color(0, 0, 0, 0);
  Celebrate(kBurst, InBg("Stone"));
  grinder->SetDragEnable(false);
  // Stopped here as well as on leaving the stone, since the tool is taken away while it is still
  // over it.
  StopIfPlaying(grinder->node()->Find("huohua")->Get<ParticleSystem>());
  co_await MoveX(grinder, 7, 0.5f);
  co_await NextStoneTool(grinder->node(), "Wand", "stone_wand");
}

void MakeCureLegPopup::OnTooGrindHoverOut(Ref<CollisionTriggerTool> grinder) {
  StopIfPlaying(grinder->node()->Find("huohua")->Get<ParticleSystem>());
  StopIfPlaying(InBg("Stone")->Child(1)->InChildren<ParticleSystem>());
}

Routine MakeCureLegPopup::OnToolWand1Hover(Ref<CollisionTriggerTool> wand) {
  HideHandTip();
  PlayIfStill(wand->node()->Find("MagicPars")->Get<ParticleSystem>());
  PlayIfStill(InBg("Stone")->Child(1)->InChildren<ParticleSystem>());
  PlayRubbing("Sounds/LV3/wand");
  const Ref<Image> charged = ImageOf(InBg("Stone")->Child(1));
  charged->color.a += kStoneSpeed * Time::Delta();
  // Below the limit each call adds one frame's share and ends; the call that reaches 0.95 goes on
  // to finish the step and bring in the cup.
  if (charged->color.a < 0.95f) co_return;

  charged->color = Color(1);
  StopIfPlaying(wand->node()->Find("MagicPars")->Get<ParticleSystem>());
  StopIfPlaying(InBg("Stone")->Child(1)->InChildren<ParticleSystem>());
  Celebrate(kBurst, InBg("Stone"));
  wand->SetDragEnable(false);
  co_await MoveX(wand, 7, 0.5f);
  co_await NextStoneTool(wand->node(), "Cup", "92");
}

void MakeCureLegPopup::OnToolWandHoverOut(Ref<CollisionTriggerTool> wand) {
  StopIfPlaying(wand->node()->Find("MagicPars")->Get<ParticleSystem>());
}

Routine MakeCureLegPopup::OnToolCupHover(Ref<CollisionTriggerTool> cup) {
  HideHandTip();
  cup->SetDragEnable(false);
  // From the pouring on, the game is won.
  const BlockLayer::Hold blocker;
  co_await Move(cup, cup->currentCollider->node()->Position(), 0.5f);
  co_await RotateLocal(cup, 75, 0.5f);
  PlaySound("Sounds/lv3/pour_water");
  cup->node()->Find("waterPars")->Get<ParticleSystem>()->Play();
  // Runs for a second beside the lines below: the washed stone starts to appear halfway through,
  // and is full half a second after the water has stopped moving.
  MoveLocalY(cup->node()->Find("water"), 55, 1);
  co_await Seconds(0.5f);
  co_await Fade(ImageOf(InBg("Stone")->Child(2)), 1, 1);
  MoveX(cup, 7, 0.5f);
  Celebrate(kTrail, cup);
  React(animWenna, "cheer");
  PlayVo("stone_done");
  // Ends the leg step directly, where the leg chain goes through OnEndOfCure and a passage of the
  // middle story first.
  DelayFinish(&GameViewController::EndOfTool4, 1.2f);
}

}  // namespace tavi::Level3
