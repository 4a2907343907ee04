// Step 2: the pliers pull at the shell, and the middle story begins. Then three potions go into the pot, it is stirred,
// painted on the chains, made to bubble, and the bubble rusts the chains away.

#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/block_layer.h"
#include "frame/widgets/hand.h"
#include "level3/game_view_controller.h"
#include "levelframe/indicators/progress_indicator.h"
#include "tools/drag/drag_zone.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace tavi::Level3 {
namespace {

constexpr int kPulls = 3;
constexpr int kPotions = 3;
// The potion's alpha after the first, second and third bottle.
constexpr float kPotionAlpha[] = {0.5f, 0.8f, 1};
// Per second of rubbing: a chain's tint of 1 takes about 2.9 seconds to reach 0.
constexpr float kPaintSpeed = 0.35f;
constexpr float kShellGive = 0.06f;
/// The stirring hand's round in the pot, in world units across and up, and its time for one round.
constexpr Vec2 kStirRound{1.5f, 0.6f};
constexpr float kStirLap = 1.2f;
/// The stirred potion is done at this alpha, so the bar is full there.
constexpr float kStirDone = 0.9f;

/// Dips a tool into the pot: down and up twice.
Tween Dip(Ref<Node> tool) { return MoveY(tool, -0.5f, 0.3f).SetLoops(4, Loop::Yoyo); }

// Whether the tool is over its target of that index. An index past the tool's last target gives
// false instead of reading beyond the list.
bool Over(const CollisionTriggerTool& tool, int target) {
  return target < std::ssize(tool.colliders) && tool.currentCollider == tool.colliders[target];
}

// Only starts the return. Callers wait the same 0.5 seconds before they let the tool be dragged
// again.
void GoHome(Ref<CollisionTriggerTool> tool) { tool->drager()->BackPosition(DragBackEffect::TweenPosition, 0.5f); }

}  // namespace

// The brush and the bubble wand have two targets: 0, where they are filled, and 1, where they are
// used. The hint follows their load; other tools, and these two if the load's node isn't found,
// get the base class's target.
Ref<Collider> GameViewController::HintTarget(Ref<CollisionTriggerTool> tool) const {
  const Ref<Node> load = tool->node()->Find(tool->node()->name == "PaoTool" ? "Drag" : "0");
  if (!load || (tool->node()->name != "PaoTool" && tool->node()->name != "PosionBrushTool")) {
    return LevelView::HintTarget(tool);
  }
  // The wand is loaded while its "Drag" particles play, the brush while its node "0" is active. A
  // dry brush is thus sent to target 0, a wet one to target 1. The hover methods below test the
  // same signs.
  const bool loaded = tool->node()->name == "PaoTool" ? load->Get<ParticleSystem>()->IsPlaying() : load->IsActive();
  return tool->colliders.at(loaded ? 1 : 0);
}

void GameViewController::OnToolOpenClick(Ref<UIToolCompleteCheck> step) {
  BeginStep(step);
  const Ref<CollisionTriggerTool> pliers = SceneTool("PliersTool");
  ObsDomoveInAndWait(pliers, {.aim = pliers->colliders[0], .delay = 0.2f});
  PlayVo(123);
}

// Runs once for each pull, and `curPliersTimes_` picks the grip: children 0, 1 and 2 of the
// target. The first two pulls end by offering the pliers again, the third leads into the middle
// story.
Routine GameViewController::OnToolPliersHover(Ref<CollisionTriggerTool> pliers) {
  HideMoveTip();
  const Ref<Node> grip = pliers->colliders[0]->node()->Child(curPliersTimes_);
  co_await OnToolMoveHover(pliers, {.offset = Vec2(grip->LocalPosition())});
  PlayTool("fail_2");
  const Ref<Bone2D::Armature> jaws = pliers->InChildren<Bone2D::Armature>();
  // The jaws run in a routine of their own, so that the shaking and the cheering start with the
  // pull and not after it. They are passed as a parameter because a coroutine keeps its
  // parameters, whereas a capture would die with this temporary lambda at the first suspension.
  Start([](Ref<Bone2D::Armature> jaws) -> Routine {
    co_await jaws->PlayThrough("1_pull");
    jaws->PlayAnimation("0_rest");
  }(jaws));
  if (curPliersTimes_ == 0) PlayVo(124);
  // Each pull gives a little: the shell rocks, it sparkles where the pliers bit, and Tavi cheers them on.
  Shake(animShell->node(), kShellGive, 0.4f);
  Celebrate(grip);
  React(animTavi, "cheer");
  // Raised before the test: 1 and 2 go back for another pull, 3 falls through.
  if (++curPliersTimes_ < kPulls) {
    GoHome(pliers);
    co_await Seconds(0.5f);
    pliers->SetDragEnable(true);
    ShowHandTip(pliers, pliers->colliders[0]->node()->Child(curPliersTimes_));
    co_return;
  }
  PlayVo(125);
  co_await DoMoveAway(pliers);
  co_await StartMidStory();
}

void GameViewController::EndOfStoryTool2() {
  midStory->node()->Child(0)->SetLocalScale(0);  // the next passages have their own picture
  // The view is a parameter and not a capture for the same reason as the jaws in
  // `OnToolPliersHover`: the lambda is gone before the routine ends.
  Start([](Ref<GameViewController> view) -> Routine {
    const Ref<Node> pot = view->bg->Find("Pot");
    pot->SetActive(true);
    view->bg->Find("blackmask")->SetActive(true);
    // The pot arrives before the bottles do, and the hand is shown only when both are there.
    co_await view->ObsDomoveInAndWait(pot->Find("0"));
    const Ref<Node> bottles = view->sceneTools->Find("Posions");
    co_await view->ObsDomoveInAndWait(bottles);
    PlayVo(127);
    view->ShowHandTip(bottles->Child(0), view->bg->Find("PotTarget"));
  }(this));
}

// One bottle's pouring. `haveLid` chooses where the bottle is held and which clips play: a lidded
// one opens first and pours with "2_pour", an open one pours at once with "1_pour".
Routine GameViewController::OnToolPosionHover(Ref<CollisionTriggerTool> bottle, bool haveLid) {
  HideMoveTip();
  // Optional so that it can be let go before the routine ends: after each of the first two bottles
  // at once, after the last only when the bottles and the mask are gone.
  std::optional<BlockLayer::Hold> blocker(std::in_place);
  co_await OnToolMoveHover(bottle, {.offset = haveLid ? Vec2(0.5f, 0) : Vec2(0.5f, 0.5f)});
  progress->showProgress("posionPot");

  const Ref<Bone2D::Armature> flask = bottle->InChildren<Bone2D::Armature>();
  if (haveLid) {
    PlayTool("botton_open");
    co_await flask->PlayThrough("1_open");
    PlayTool("add_water");
    flask->PlayAnimation("2_pour");
  } else {
    PlayTool("add_water", 0.7f);
    flask->PlayAnimation("1_pour");
  }

  const Ref<Node> potion = bg->Find("Pot/0/posion");
  // Runs beside the routine, 0.3 seconds before the potion starts to fade in. The handles are
  // tested because either object may be gone by then.
  After(0.5f, [bottle, potion] {
    if (bottle) bottle->node()->Find("Part")->SetActive(true);
    if (potion) potion->Find("green")->Get<ParticleSystem>()->Play();
  });
  co_await Seconds(0.8f);
  // With no potion in yet it fades to 0.5, then to 0.8, then to 1. The cap keeps the index at 2 or
  // below.
  co_await Fade(potion->Get<SpriteRenderer>(), kPotionAlpha[std::min(posionNum_, kPotions - 1)], 1);
  ++posionNum_;
  // Thirds: after the second bottle the bar stands at 2 / 3.
  progress->setProgress("posionPot", static_cast<float>(posionNum_) / kPotions);
  React(animTavi, "clap");
  bottle->node()->Find("Part")->SetActive(false);
  PlayMagicLoop();

  if (posionNum_ < kPotions) {
    blocker.reset();
    co_await DoMoveAway(bottle);
    // An inactive bottle is a used one; the loop below depends on this to find the next.
    bottle->node()->SetActive(false);
    // The hand shows the way from the next bottle.
    for (const Ref<Node>& next : sceneTools->Find("Posions")->Children()) {
      if (next->IsActive()) co_return ShowHandTip(next, bg->Find("PotTarget"));
    }
    co_return;
  }
  co_await DoMoveAway(bottle);
  bottle->node()->SetActive(false);
  co_await DoMoveAway(sceneTools->Find("Posions"));
  bg->Find("blackmask")->SetActive(false);
  blocker.reset();
  co_await OfferSpoon();
}

Routine GameViewController::OfferSpoon() {
  const Ref<CollisionTriggerTool> spoon = SceneTool("SpoonTool");
  co_await ObsDomoveInAndWait(spoon, {.delay = 0.2f});
  // Stirring starts only once the spoon has arrived.
  spoon->Get<CanvasDragTool>()->SetEnabled(true);
  ShowStirTip(spoon);
  PlayVo("level3/stir");
}

// Shared with `ShowWayBack`, so that a spoon let go gets the round motion again and not a straight
// path.
void GameViewController::ShowStirTip(Ref<CollisionTriggerTool> spoon) {
  Hand::ShowStir(DragHand(), spoon->node()->Position(), bg->Find("PotTarget")->Position(), kStirRound, kStirLap);
}

// `OnWipeHover` works on the alpha of the stirred layer while the spoon moves, and `stroke` turns
// that alpha into the bar's value. What follows the wait runs once the stirring is done.
Routine GameViewController::OnToolSpoonHover(Ref<CollisionTriggerTool> spoon) {
  HideMoveTip();
  const Ref<Node> potion = bg->Find("Pot/0/posion");
  potion->Find("blue")->Get<ParticleSystem>()->Play();
  potion->Find("green")->Get<ParticleSystem>()->Stop();
  const Ref<ParticleSystem> mixing = bg->Find("Pot/Mix_P")->Get<ParticleSystem>();
  const Ref<SpriteRenderer> stirred = potion->Child(0)->Get<SpriteRenderer>();
  // However small the circles, the bar shows them count, and the sparkles rise on the potion where the spoon goes.
  progress->showProgress("stir");
  const auto stroke = [this, spoon, mixing, stirred] {
    // Only x follows the spoon; the sparkles keep their own height and depth.
    Vec3 at = mixing->node()->Position();
    at.x = spoon->node()->Position().x;
    mixing->node()->SetPosition(at);
    if (!mixing->IsPlaying()) mixing->Play();
    // An alpha of 0.45 gives 0.45 / 0.9 = 0.5, half the bar. The cap is for an alpha beyond 0.9.
    progress->setProgress("stir", std::min(1.f, stirred->color.a / kStirDone));
  };
  co_await OnWipeHover(spoon, stirred->color,
                       {.speed = kPaintSpeed, .sound = "Tool/stir", .onStep = Callback<>(this, stroke)});
  // Fills the bar whatever the last step left it at.
  progress->setProgress("stir", 1);

  const Ref<CanvasDragTool> zone = spoon->Get<CanvasDragTool>();
  zone->SetEnabled(false);
  zone->Dragzone->SetEnabled(true);
  mixing->Stop();
  PlayMagicLoop();
  PlayVo(128);
  const Ref<CollisionTriggerTool> brush = SceneTool("PosionBrushTool");
  co_await ObsDomoveInAndWait(brush, {.aim = brush->colliders[0], .delay = 0.2f});
  PlayVo(129);
  // Stays enabled only for the painting; `OnToolPosionBrushHover` disables it when the liquid is
  // done.
  udt->SetEnabled(true);
}

// A dry brush over the pot is dipped, a wet one over the chains paints, and the other pairings do
// nothing. The brush can therefore pass over the wrong target without harm to the step.
Routine GameViewController::OnToolPosionBrushHover(Ref<CollisionTriggerTool> brush) {
  const Ref<Node> load = brush->node()->Find("0");
  if (!load->IsActive() && Over(*brush, 0)) co_return co_await DipBrush(brush);
  if (!load->IsActive() || !Over(*brush, 1)) co_return;

  HideMoveTip();
  co_await OnWipeHover(brush, bg->Find("liquid")->Get<SpriteRenderer>()->color,
                       {.speed = kPaintSpeed, .onStep = Callback<>(this, [this] {
                                                // The chains turn green along with the liquid: red
                                                // and blue sink together, green is left as it is.
                                                // After one second 1 has become 0.65, and the floor
                                                // of 0 stops it from going negative.
                                                for (const char* chain : {"chain_3", "chain_2", "chain_1"}) {
                                                  Color& tint = animShell->GetSlot(chain)->color;
                                                  tint.r = std::max(0.f, tint.r - kPaintSpeed * Time::Delta());
                                                  tint.b = std::max(0.f, tint.b - kPaintSpeed * Time::Delta());
                                                }
                                              })});
  udt->SetEnabled(false);
  PlayVo(130);
  PlayMagicLoop();
  const Ref<CollisionTriggerTool> potion = SceneTool("MagicalPosionTool");
  ObsDomoveInAndWait(potion, {.aim = potion->colliders[0], .delay = 0.2f});
}

// Fills the brush, and sends it home before it may be dragged again.
Routine GameViewController::DipBrush(Ref<CollisionTriggerTool> brush) {
  HideMoveTip();
  co_await OnToolMoveHover(brush, {.offset = {0, 0.5f}});
  PlayTool("stir");
  PlayTool("stir", 0.6f);
  co_await Dip(brush);
  // This is the load itself: from here `HintTarget` and the hover both go by target 1.
  brush->node()->Find("0")->SetActive(true);
  GoHome(brush);
  co_await Seconds(0.5f);
  brush->SetDragEnable(true);
  ShowHandTip(brush, brush->colliders[1]);
}

Routine GameViewController::OnToolMagicalPosionHover(Ref<CollisionTriggerTool> potion) {
  HideMoveTip();
  co_await OnToolMoveHover(potion, {.offset = {1, 0.5f}, .angle = 75});
  PlayTool("botton_open");
  const Ref<Node> lid = potion->node()->Find("lid");
  co_await Jump(lid, lid->Position() + Vec3(-0.5f, 0.5f, 0), 1, 0.5f);

  potion->node()->Find("Part")->SetActive(true);
  // Loops until it is stopped by the same path below, so the two strings must match.
  AudioManager::Instance()->PlayMusic("Tool/water_drop", 1, true);
  // Goes on bubbling after this routine; `LoadWand` stops it.
  bg->Find("Pot/bowen_P")->Get<ParticleSystem>()->Play();
  PlayTool("bubble");
  co_await Seconds(1);

  bg->Find("Pot/PotPao")->SetActive(true);
  potion->node()->Find("Part")->SetActive(false);
  AudioManager::Instance()->StopMusicByPath("Tool/water_drop");
  PlayMagicLoop();
  PlayVo(131);
  co_await DoMoveAway(potion);
  const Ref<CollisionTriggerTool> wand = SceneTool("PaoTool");
  ObsDomoveInAndWait(wand, {.aim = wand->colliders[0], .delay = 0.2f, .punch = false});
}

// Works like the brush: an empty wand over target 0 is loaded, a loaded one over target 1 blows
// the bubble, and anything else is ignored.
Routine GameViewController::OnToolPaoHover(Ref<CollisionTriggerTool> wand) {
  const bool loaded = wand->node()->Find("Drag")->Get<ParticleSystem>()->IsPlaying();
  if (!loaded && Over(*wand, 0)) co_return co_await LoadWand(wand);
  if (loaded && Over(*wand, 1)) co_return co_await BlowBubble(wand);
}

Routine GameViewController::LoadWand(Ref<CollisionTriggerTool> wand) {
  HideMoveTip();
  co_await OnToolMoveHover(wand, {.offset = {1, 1}, .angle = 135});
  PlayTool("water");
  PlayTool("water", 0.6f);
  co_await Dip(wand);
  // Marks the wand as loaded, and stays on until `BlowBubble` stops it.
  wand->node()->Find("Drag")->Get<ParticleSystem>()->Play();
  GoHome(wand);
  co_await Seconds(0.5f);
  bg->Find("Pot/PotPao")->SetActive(false);
  co_await DoMoveAway(bg->Find("Pot/0"));
  bg->Find("Pot/0")->SetActive(false);
  bg->Find("Pot/bowen_P")->Get<ParticleSystem>()->Stop();
  AudioManager::Instance()->StopAll(false);
  // Given back only when the pot has gone, so the wand can't be taken to the shell while the pot
  // is still leaving.
  wand->SetDragEnable(true);
  ShowHandTip(wand, wand->colliders[1]);
}

Routine GameViewController::BlowBubble(Ref<CollisionTriggerTool> wand) {
  HideMoveTip();
  co_await OnToolMoveHover(wand, {.offset = {-2.5f, 1.2f}, .during = 0.5f});
  wand->node()->Find("drag2")->Get<ParticleSystem>()->Play();
  // Not awaited: the wand sweeps along while the gauge fills, with the same duration and ease.
  MoveX(wand, 5, 1).SetEase(Ease::OutCirc);
  PlaySound("Magic/shortmagic");
  bubbleGauge->SetActive(true);
  co_await Fill(bubbleGauge->Get<Image>(), 1, 1).SetEase(Ease::OutCirc);

  PlayAt(pars[kGaugeFull], bubbleGauge);
  PlayMagicLoop();
  bg->Find("shellPao")->SetActive(true);
  // The wand counts as empty again.
  wand->node()->Find("Drag")->Get<ParticleSystem>()->Stop();
  co_await Seconds(0.5f);
  co_await DoMoveAway(wand);
  PlayVo(133);
  React(animTavi, "cheer");
  // Each clip is awaited, so that the chains have rusted through before they break.
  co_await animShell->PlayThrough("4_rust", kBlend);
  PlayTool("chain");
  PlayTool("chain", 0.5f);
  co_await animShell->PlayThrough("5_broken", kBlend);
  PlayMagicLoop();
  co_await Scale(bubbleGauge, 0, 0.3f);
  bg->Find("shellPao")->SetActive(false);
  // Comes last, when the gauge and the bubble on the shell are out of sight.
  EndStep(kOpenStep);
}

}  // namespace tavi::Level3
