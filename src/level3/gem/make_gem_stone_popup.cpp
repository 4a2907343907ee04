/*
 * Plays the search for the gem: three holes are dug in turn, the sand is swept from all of them at
 * once, and the gem in the last hole is tapped. `curHole_` carries the digging from one hover to
 * the next, and each finished tool brings in what follows it. The gem's button is enabled only
 * after the sweeping, and tapping it leads to OnEndOfGem through DelayFinish.
 */
#include "level3/gem/make_gem_stone_popup.h"

#include <array>

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/block_layer.h"
#include "level3/game_view_controller.h"

namespace tavi::Level3 {
namespace {

constexpr int kHoles = 3;
constexpr int kGemHole = 2;
// Negative, as sweeping takes alpha away: a full 1 would be gone in about 3.3 seconds.
constexpr float kSweepSpeed = -0.3f;
constexpr float kSweepReach = 1.5f;  // To either side of the holes' middle, in world units.
constexpr std::array kChooseVoice{"61-1-3", "61-1-2"};

}  // namespace

TAVI_COMPONENT(MakeGemStonePopup, MiniGame) {
  TAVI_FIELDS(animTavi);
  TAVI_METHODS(OnToolDiggerHover, OnToolBroomHover, OnClickGem, PlayGoodSounds);
}

Routine MakeGemStonePopup::Intro() {
  const Ref<CollisionTriggerTool> digger = Tool("DiggerTool");
  co_await ObsDomoveInAndWait(digger, {.aim = Hole(0), .delay = 0.2f});
  Say({"gem_dig"});
}

void MakeGemStonePopup::OnGivenUp() {
  // Outside a level there is no current view, and nothing is offered.
  if (const Ref<LevelView> level = LevelView::Current()) level->OfferNextStep();
}

Routine MakeGemStonePopup::OnToolDiggerHover(Ref<CollisionTriggerTool> digger) {
  HideHandTip();
  // Kept for the whole dig: the delayed step below holds this hole, whatever `curHole_` says
  // later.
  const Ref<Node> hole = Hole(curHole_);
  // The target lies at the origin, so that the digger goes to the hole.
  co_await OnToolMoveHover(digger, {.offset = Vec2(hole->Position()) + Vec2(0.5f, 1)});
  const Ref<Bone2D::Armature> shovel = digger->InChildren<Bone2D::Armature>();
  // Set going before the animation is awaited, so the hole opens half a second after the dig
  // begins, not after it ends.
  After(0.5f, [hole] {
    Scale(hole, 1, 0.5f);
    hole->Find("dustP")->SetActive(true);
    PlaySound("Tool/shovel");
  });
  co_await shovel->PlayThrough("1_dig");
  hole->Find("dustP")->SetActive(false);
  Celebrate(kHoleDug, hole);
  React(animTavi, "clap");
  shovel->PlayAnimation("0_rest");
  digger->drager()->BackPosition(DragBackEffect::TweenPosition, 0.5f);
  co_await Seconds(0.5f);

  // Counts 1 and 2 give the digger back and point to the next hole; count 3 sends it away and
  // brings the broom.
  if (++curHole_ < kHoles) {
    digger->SetDragEnable(true);
    ShowHandTip(digger, Hole(curHole_));
    PlayGoodSounds();
    co_return;
  }
  PlayVo(135);
  co_await DoMoveAway(digger);
  const Ref<CollisionTriggerTool> broom = Tool("BroomTool");
  co_await ObsDomoveInAndWait(broom, {.delay = 0.2f});
  // The sand goes only while the broom sweeps to and fro over the holes.
  const Vec3 sand = InBg("Hole")->Position();
  const Vec3 along(kSweepReach, 0, 0);
  // From the broom, the hand goes 1.5 units to the left of the middle and then 1.5 to the right,
  // twice over.
  ShowPathTip({broom, sand - along, sand + along, sand - along, sand + along});
  Say({"gem_sweep"});
}

Routine MakeGemStonePopup::OnToolBroomHover(Ref<CollisionTriggerTool> broom) {
  HideHandTip();
  const Ref<ParticleSystem> dust = InBg("Hole/BroomDustP")->Get<ParticleSystem>();
  // Hole 0's sand is the measure; the other two go with it.
  co_await OnWipeHover(broom, Hole(0)->Find("0")->Get<Image>()->color,
                       {.speed = kSweepSpeed,
                        .onStep = Callback<>(this,
                                             [this, dust] {
                                               for (int index = 1; index < kHoles; ++index) {
                                                 Rub(Hole(index)->Find("0")->Get<Image>()->color, kSweepSpeed);
                                               }
                                               if (!dust->IsPlaying()) dust->Play();
                                             }),
                        .moveAway = false});

  // Only hole 0 decides when the sweeping ends, so the others are cleared outright, whatever alpha
  // they have left.
  for (int index = 1; index < kHoles; ++index) Hole(index)->Find("0")->Get<Image>()->color = Color(0, 0, 0, 0);
  dust->Stop();
  PlayVo(136);
  React(animTavi, "surprised");
  broom->SetDragEnable(false);
  par[kGemShine]->Play();
  // The shine must be playing already, or the loop would end at once. It isn't awaited, because it
  // lasts until the shine stops, and the gem has to become tappable before that.
  Start(Shining());
  co_await DoMoveAway(broom);
  const Ref<Button> gem = Hole(kGemHole)->Find("stone")->Get<Button>();
  gem->SetEnabled(true);
  ShowHandClickTip(gem);
}

Routine MakeGemStonePopup::Shining() {
  while (par[kGemShine]->IsPlaying()) {
    PlaySound("Magic/magic1");
    co_await Seconds(1);
  }
}

Routine MakeGemStonePopup::OnClickGem(Ref<Button> gem) {
  // From here the game is won: a close now would throw that away.
  const BlockLayer::Hold blocker;
  HideHandClickTip();
  // Switched off before the first wait, so that a second tap can't start the ending again.
  gem->SetEnabled(false);
  PlaySound("Tool/click_gem");
  par[kGemShine]->Stop();
  const Ref<Node> stone = gem->node();
  co_await Scale(stone, 0, 0.3f);

  const Ref<ParticleSystem> trail = par[kTrail];
  PlayAt(trail, stone);
  // Trail and stone travel together for half a second. The stone has been shrunk to 0, so only the
  // trail is seen until the stone grows again at the origin.
  Move(trail, Vec3(0), 0.5f);
  co_await Move(stone, Vec3(0), 0.5f);
  trail->Stop();
  co_await Scale(stone, 1.6f, 0.5f).SetEase(Ease::OutBack);
  Celebrate(kFinalBurst);
  React(animTavi, "cheer");
  PlayVo("gem_found");
  DelayFinish(&GameViewController::OnEndOfGem, 1.2f);
}

void MakeGemStonePopup::PlayGoodSounds() {
  // Speaks at every other call, with the two lines in turn. From a count of 0, call 1 takes index
  // 0, call 2 is silent, call 3 takes 3 / 2 % 2 = 1, and call 5 is back at index 0.
  if (++curSoundsindex_ % 2 == 1) PlayVo(kChooseVoice.at(curSoundsindex_ / 2 % 2));
}

}  // namespace tavi::Level3
