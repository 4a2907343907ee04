// Step 3: silver melted in a bowl with holy water and a wand's fire, a shell opened on the dull mirror, and the mirror
// brushed silver in three passes.

#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/particle_system.h"
#include "frame/audio/audio_manager.h"
#include "level5/game_view_controller.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/sprite/sprite_drag.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi::Level5 {
namespace {

using Bone2D::Armature;

constexpr int kFull = 2;  // The second bottle's clip once it has been filled at the gem.
constexpr float kWandSpeed = 0.35f;
constexpr float kWandDone = 0.1f;
// With `kPasteUse` this makes a load of paste last about as long as a pass: the first needs 0.31 /
// 0.2 = 1.55 s, and the paste runs from 1 to 0 in 1 / 0.66, about 1.5 s.
constexpr float kSilvering = 0.2f;  // Alpha a second on the mirror.
constexpr float kPasteUse = 0.66f;  // Alpha a second off the brush.
// EndPass adds 0.33 of silver for each, so three bring the mirror to 0.99; another count would
// need another share.
constexpr int kPasses = 3;
// Where the bowl stands on the sand once the shell takes the dais: between the pot and the basin, touching neither.
constexpr Vec3 kBowlAside(0.26f, -2.14f, -1);

Ref<Armature> BowlRig(Ref<Node> bowl) { return bowl->InChildren<Armature>(); }

}  // namespace

// The silver

Routine GameViewController::OnToolMirrorClick(Ref<UIToolCompleteCheck> step) {
  PlayVo(218);
  BeginStep(step);
  const Ref<Node> bowl = bg->Find("bowl");
  co_await ObsDomoveInAndWait(bowl, {.delay = 0.2f});
  // The silver comes on a child of the bowl, so the bowl has to be in place first.
  co_await ObsDomoveInAndWait(bowl->Find("1"), {.delay = 0.2f});
  ShowHandTip(bowl->Find("1/0"), bowl);
}

Routine GameViewController::OnSliverHover(Ref<Node> silver) {
  const Ref<Node> bowl = bg->Find("bowl");
  HideHandTip();
  // The drag is paused before the routine moves the silver itself.
  silver->Get<SpriteDrag>()->PauseDragState();
  co_await Move(silver, bowl->Position(), 0.5f);

  PlayTool("metal");
  silver->SetActive(false);
  BowlRig(bowl)->PlayAnimation("1", kBlend);
  TaviAnswers();
  co_await DoMoveAway(bowl->Find("1"));
  // The holder is a child of the bowl, which moves again later, so it is switched off once it is
  // out of the way.
  bowl->Find("1")->SetActive(false);

  const Ref<CollisionTriggerTool> bottle = SceneTool("Bottle2Tool");
  co_await ObsDomoveInAndWait(bottle, {.delay = 0.2f});
  bottle->Get<Button>()->SetEnabled(true);
  ShowHandClickTip(bottle);
  PlayVo("level5/open_bottle2");
}

// The holy water

Routine GameViewController::OnClickBottle2(Ref<Button> button) {
  const Ref<CollisionTriggerTool> bottle = SceneTool("Bottle2Tool");
  HideHandClickTip();
  button->SetEnabled(false);
  PlayTool("botton_open");
  co_await bottle->InChildren<Armature>()->PlayThrough("1", kBlend);
  // Dragging starts only after the opening clip, so a closed bottle cannot be carried to the gem.
  bottle->drager()->SetEnabled(true);
  ShowHandTip(bottle, bg->Find("redgem"));
  PlayVo(219);
}

Routine GameViewController::OnToolBottle2Hover(Ref<CollisionTriggerTool> bottle) {
  // The clip the bottle last played is its state: "1" after opening is not yet full, "2" after
  // filling is. Not full over the first collider fills, full over the second pours, and the other
  // pairings only hide the hand tip.
  const bool full = static_cast<int>(bottle->InChildren<Armature>()->AnimIndex()) == kFull;
  const Ref<Collider> over = bottle->currentCollider;
  HideHandTip();
  if (!full && over == bottle->colliders[0]) co_return co_await FillBottle2(bottle);
  if (full && over == bottle->colliders[1]) co_return co_await PourBottle2(bottle);
}

Routine GameViewController::FillBottle2(Ref<CollisionTriggerTool> bottle) {
  co_await OnToolMoveHover(bottle, {.offset = {0, -1}});
  animBg->PlayAnimation("2", kBlend);
  PlayTool("add_water");
  // This clip is also what marks the bottle as full. Another clip played before the pouring would
  // make it count as empty again.
  co_await bottle->InChildren<Armature>()->PlayThrough("2", kBlend);
  bottle->drager()->BackPosition(DragBackEffect::TweenPosition, 0.5f);
  co_await Seconds(0.5f);
  bottle->SetDragEnable(true);
  ShowHandTip(bottle, bottle->colliders[1]);
  QueueVo("level5/pour_bowl");
}

Routine GameViewController::PourBottle2(Ref<CollisionTriggerTool> bottle) {
  const Ref<Node> bowl = bg->Find("bowl");
  co_await OnToolMoveHover(bottle, {.offset = {-0.5f, 0}});
  PlayTool("add_water", 0.3f);
  // The bowl's clip starts 0.7 s into the hover's pour, beside the bottle's own clip awaited next.
  After(0.7f, [bowl] { BowlRig(bowl)->PlayAnimation("2", kBlend); });
  co_await bottle->InChildren<Armature>()->PlayThrough("3", kBlend);
  TaviAnswers();
  co_await DoMoveAway(bottle);

  const Ref<CollisionTriggerTool> wand = SceneTool("WandTool");
  co_await ObsDomoveInAndWait(wand, {.delay = 0.2f});
  // Read after the wand has arrived, so the hand swings 1 to either side of where it really rests.
  const Vec3 at = wand->node()->Position();
  ShowYoyoHandTip(at - Vec3(1, 0, 0), at + Vec3(1, 0, 0));
  PlayVo("level5/wave_wand");
}

// The wand's fire

Routine GameViewController::OnToolWandHover(Ref<CollisionTriggerTool> wand) {
  HideHandTip();
  PlayRubbing("Sounds/LV5/magic_wand");
  const Ref<Node> charge = wand->currentCollider->node();  // Its depth counts down the waving.
  Vec3 scale = charge->LocalScale();
  scale.z -= kWandSpeed * Time::Delta();
  charge->SetLocalScale(scale);
  // From a depth of 1, it takes about 0.9 / 0.35 = 2.6 s of waving to get past this line. The
  // depth is kept between hovers, so the waving can be broken off and taken up again.
  if (scale.z > kWandDone) co_return;
  co_await Burn(wand);
}

Routine GameViewController::Burn(Ref<CollisionTriggerTool> wand) {
  const Ref<Node> bowl = bg->Find("bowl");
  // Has to come before the first wait: the depth stays under the limit, so one more hover would
  // start a second fire.
  wand->SetDragEnable(false);
  co_await RotateLocal(wand, Vec3(0, 0, 20), 0.3f).Relative().SetLoops(2, Loop::Yoyo);

  wand->node()->Find("Part")->SetActive(true);
  PlayTool("fire");
  PlayTool("fire", 0.3f);
  co_await Seconds(0.2f);
  bowl->Find("fire")->Get<ParticleSystem>()->Play();
  bowl->Find("par")->Get<ParticleSystem>()->Play();
  // The length of this clip is the length of the fire, which is put out right after it.
  co_await BowlRig(bowl)->PlayThrough("3", kBlend);

  bowl->Find("fire")->Get<ParticleSystem>()->Stop();
  wand->node()->Find("Part")->SetActive(false);
  // Before the voice line, so that the line is not among the sounds stopped.
  AudioManager::Instance()->StopAll(false);
  PlayVo(220);
  TaviAnswers();
  co_await DoMoveAway(wand);

  co_await Move(bowl, kBowlAside, 0.5f);
  // Stays on through the shell and the brushing, until ShowSilveredMirror switches it off.
  bg->Find("mask")->SetActive(true);
  const Ref<Node> shell = bg->Find("mirror");
  co_await ObsDomoveInAndWait(shell, {.delay = 0.2f});
  OfferTap(shell->Get<SpriteTouch>());
  PlayVo("level5/tap_shell");
}

// The shell and the silver paste

Routine GameViewController::OnClickShell() {
  const Ref<Node> shell = bg->Find("mirror");
  TakeTap(shell->Get<SpriteTouch>());
  PlayTool("open_shell");
  // Closed and open shell change places by alpha. The node itself must stay active, since the open
  // shell is its child.
  shell->Get<SpriteRenderer>()->color.a = 0;
  shell->Find("0")->Get<SpriteRenderer>()->color.a = 1;
  co_await Seconds(0.5f);

  Cheer(kShellOpened, shell);
  const Ref<CollisionTriggerTool> brush = SceneTool("SilverBrushTool");
  ObsDomoveInAndWait(brush, {.aim = brush->colliders[0], .delay = 0.2f});
  PlayVo(222);
}

Routine GameViewController::OnToolSilverBrushHover(Ref<CollisionTriggerTool> brush) {
  // A reference, not a copy: the subtraction below changes the brush's picture directly, and that
  // alpha is the only record of how much paste is left.
  Color& paste = brush->node()->Find("0")->Get<Image>()->color;
  const Ref<Collider> over = brush->currentCollider;
  // Empty over the paste dips, loaded over the mirror brushes, and the other pairings do nothing.
  if (paste.a == 0 && over == brush->colliders[0]) co_return co_await Dip(brush);
  if (paste.a == 0 || over != brush->colliders[1]) co_return;

  HideHandTip();
  PlayRubbing("Tool/wipe");
  Color& silver = over->Get<SpriteRenderer>()->color;
  silver.a += kSilvering * Time::Delta();
  paste.a -= kPasteUse * Time::Delta();  // Below 0 it looks empty, and still counts as loaded.
  // The limit sits just under the share EndPass sets. In the second pass the silver climbs from
  // 0.33 to 0.62, about 1.45 s of brushing, and is then set to 0.66.
  if (silver.a < brushTimes_ * 0.31f) co_return;
  co_await EndPass(brush);
}

Routine GameViewController::Dip(Ref<CollisionTriggerTool> brush) {
  HideHandTip();
  const Ref<Image> paste = brush->node()->Find("0")->Get<Image>();
  co_await OnToolMoveHover(brush, {.offset = {0.3f, 1}});
  PlayTool("stir");
  PlayTool("stir", 0.6f);
  // Runs beside the dipping: the paste is full after 0.9 s, while the four strokes below take 1.2
  // s and end at the height where they began.
  Sequence().Pause(0.3f).Then(Fade(paste, 0.5f, 0.3f)).Then(Fade(paste, 1, 0.3f));
  co_await MoveY(brush, brush->node()->Position().y - 0.3f, 0.3f).SetLoops(4, Loop::Yoyo);
  brush->drager()->BackPosition(DragBackEffect::TweenPosition, 0.5f);
  co_await Seconds(0.5f);
  ShowHandTip(brush, brush->colliders[1]);
  brush->SetDragEnable(true);
  // The pass number sets the limit in the hover method. There is no wait between enabling the drag
  // and this line, so the first stroke already sees the new number.
  ++brushTimes_;
  QueueVo("level5/brush_mirror");
}

Routine GameViewController::EndPass(Ref<CollisionTriggerTool> brush) {
  brush->SetDragEnable(false);
  // Evens out the overshoot of the last frame: the passes end at exactly 0.33, 0.66 and 0.99.
  brush->colliders[1]->Get<SpriteRenderer>()->color = Color(1, 1, 1, brushTimes_ * 0.33f);
  // The alpha may be a little above or below 0 by now. It has to be exactly 0, as the hover method
  // and HintTarget compare with `== 0` to send the brush back for paste.
  brush->node()->Find("0")->Get<Image>()->color = Color::Clear();
  TaviAnswers();
  if (brushTimes_ >= kPasses) {
    co_await DoMoveAway(brush);
    co_return co_await ShowSilveredMirror();
  }
  brush->drager()->BackPosition(DragBackEffect::TweenPosition, 0.5f);
  co_await Seconds(0.5f);
  ShowHandTip(brush, brush->colliders[0]);
  brush->SetDragEnable(true);
  QueueVo("level5/more_paste");
}

Routine GameViewController::ShowSilveredMirror() {
  const Ref<Node> mirror = bg->Find("mirror");
  // Not awaited, so the bowl leaves while the mirror is already shining.
  DoMoveAway(bg->Find("bowl"));
  mirror->Find("par")->Get<ParticleSystem>()->Play();
  PlayMagicLoop();
  co_await Fade(mirror->Child(2)->Get<SpriteRenderer>(), 1, 1);
  PlayVo(223);
  // Shrunk, not deactivated: the map step uses the same node again and sets its scale back to 1.
  co_await Scale(mirror, 0, 0.5f).SetDelay(0.5f);
  bg->Find("mask")->SetActive(false);
  EndStep(kMirrorStep);
}

}  // namespace tavi::Level5
