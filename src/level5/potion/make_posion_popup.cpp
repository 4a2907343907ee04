/*
 * Leads a chain of steps in which a tool's hover handler plays its step and then brings in what
 * the next one needs, from the dew to the painted gem. posionNum_ counts twice, first choices and
 * then pours, so it goes back to zero between the two. The look of the brew is kept in the alpha
 * of its image layers, and the pen's wetness in whether its "water" child is active.
 */
#include "level5/potion/make_posion_popup.h"

#include <algorithm>
#include <string>

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "frame/audio/audio_manager.h"
#include "level5/game_view_controller.h"
#include "level5/level_page_manager.h"

namespace tavi::Level5 {
namespace {

enum Effect { kGemDone = 3 };

constexpr int kPotions = 2;
constexpr float kChosenX = 120;  // Either side of the middle of the row.
constexpr float kStirSpeed = 0.3f;
constexpr float kPaintSpeed = 0.45f;

/// Potions 1, 2, 5 and 6 are corked, and open first; 3 and 4 are jars, and pour at once.
bool IsCorked(int potion) { return potion == 1 || potion == 2 || potion == 5 || potion == 6; }

}  // namespace

TAVI_COMPONENT(MakePosionPopup, MiniGame) {
  TAVI_FIELDS(animTavi);
  TAVI_METHODS(OnToolBottleHover, OnChoosePosion, OnToolPosionHover, OnToolSpoonHover, OnToolPenHover);
}

// The dew

std::vector<int> MakePosionPopup::EffectsUsed() const { return {kGemDone}; }

Routine MakePosionPopup::Intro() {
  Say({"208"});
  const Ref<CollisionTriggerTool> bottle = Tool("Bottle");
  co_await ObsDomoveInAndWait(bottle, {.aim = bottle->colliders[0], .delay = 0.2f});
}

Routine MakePosionPopup::OnToolBottleHover(Ref<CollisionTriggerTool> bottle) {
  HideHandTip();
  co_await OnToolMoveHover(bottle);
  co_await bottle->InChildren<Bone2D::Armature>()->PlayThrough("5");
  PlayTool("add_water");
  const Ref<Node> pouring = bottle->node()->Find("Part");
  pouring->SetActive(true);
  // The fade lasts as long as the wait after it, one second, so the stream stops when the dew has
  // fully appeared.
  Fade(InBg("Dew")->Get<Image>(), 1, 1);
  co_await Seconds(1);
  React(animTavi);
  pouring->SetActive(false);
  co_await DoMoveAway(bottle);
  co_await OfferPotions();
}

// The two potions

Routine MakePosionPopup::OfferPotions() {
  InBg("posionMask")->SetActive(true);
  const Ref<Node> panel = InBg("Posion");
  co_await ObsDomoveInAndWait(panel, {.delay = 0.2f});
  for (const Ref<Button> potion : panel->AllInChildren<Button>()) {
    // The click callback is a plain function, so it starts the routine. The potion is captured by
    // value because the loop's variable is gone by the time of a tap.
    potion->onClick.Add(this, [this, potion] { Start(OnChoosePosion(potion)); });
    potion->interactable = true;
  }
  ShowHandClickTip(panel->Child(1));
  Say({"210"});
}

Routine MakePosionPopup::OnChoosePosion(Ref<Button> potion) {
  // Held to the end of the routine: posionNum_ rises only after the move, so a second tap during
  // it would send another potion to the same place.
  const BlockLayer::Hold blocker;
  ShowProgress(posionNum_ * 0.5f);
  HideHandClickTip();
  potion->interactable = false;
  PlayTool("click3");
  const Ref<Node> row = InBottom("Posion");
  potion->node()->SetParent(row);  // Where it stays, and where it is carried.
  potion->Get<CanvasDrag>()->dragingParentNode = row;
  co_await MoveLocal(potion->node(), Vec3(posionNum_ == 0 ? -kChosenX : kChosenX, 0, 0), 0.5f);

  PlayTool("drop");
  React(animTavi);
  ++posionNum_;
  ShowProgress(posionNum_ * 0.5f);
  if (posionNum_ < kPotions) {
    PointAtAPotionLeft();  // "Two", said once, is more than a small child keeps.
    co_return;
  }

  co_await DoMoveAway(InBg("Posion"));
  InBg("posionMask")->SetActive(false);
  HideProgress();
  for (const Ref<CanvasDrag> drag : row->AllInChildren<CanvasDrag>()) {
    drag->SetEnabled(true);
    drag->Get<CollisionTriggerTool>()->SetEnabled(true);  // Its hover, bound in the scene, is heard from now on.
  }
  posionNum_ = 0;
  ShowHandTip(row->Child(0), bg);
  Say({"level5/potion_pour"});
}

// OnChoosePosion makes a chosen potion non-interactable, and this takes the first that still is;
// with none left, no hand is shown.
void MakePosionPopup::PointAtAPotionLeft() {
  for (const Ref<Button> potion : InBg("Posion")->AllInChildren<Button>()) {
    if (!potion->interactable) continue;
    ShowHandClickTip(potion->node());
    return;
  }
}

Routine MakePosionPopup::OnToolPosionHover(Ref<CollisionTriggerTool> potion) {
  HideHandTip();
  co_await OnToolMoveHover(potion, {.offset = {0, 1}});
  const Ref<Bone2D::Armature> rig = potion->InChildren<Bone2D::Armature>();
  const Ref<ParticleSystem> pouring = potion->InChildren<ParticleSystem>();
  // The node's name is the bare number: "5" is corked, "3" is a jar. A number outside 1 to 6 ends
  // the step uncounted, and a name that is no number makes std::stoi throw.
  const int kind = std::stoi(potion->node()->name);
  if (kind < 1 || kind > 6) co_return;

  if (IsCorked(kind)) {
    PlayTool("botton_open");
    co_await rig->PlayThrough("1");
    PlayTool("add_water");
    pouring->Play();
    ChangeBrew();
    co_await rig->PlayThrough("2");
  } else {
    // A jar has a single animation, so its sound and particles are set half a second into it; a
    // corked bottle pours in its second animation.
    PlayTool("add_water", 0.5f);
    After(0.5f, [pouring] { pouring->Play(); });
    ChangeBrew();
    co_await rig->PlayThrough("1");
  }
  pouring->Stop();
  React(animTavi);
  co_await DoMoveAway(potion);

  if (++posionNum_ < kPotions) co_return PointAtNext(InBottom("Posion"));
  const Ref<CollisionTriggerTool> spoon = Tool("SpoonTool");
  co_await ObsDomoveInAndWait(spoon, {.aim = bg, .delay = 0.2f});
  Say({"level5/potion_stir"});
}

/// Each potion turns half the brew to its colours.
void MakePosionPopup::ChangeBrew() {
  // From alphas of 0 and 1, the first potion brings both layers to 0.5, and the second brings them
  // to 1 and 0. The target counts from the alpha at the time of the call, and the clamp keeps it
  // in range.
  for (const auto& [layer, change] : {std::pair{"Liquid/2", 0.5f}, std::pair{"Liquid/0", -0.5f}}) {
    const Ref<Image> image = InBg(layer)->Get<Image>();
    Fade(image, std::clamp(image->color.a + change, 0.0f, 1.0f), 1).SetDelay(0.7f);
  }
}

// Stirring and the gem

Routine MakePosionPopup::OnToolSpoonHover(Ref<CollisionTriggerTool> spoon) {
  HideHandTip();
  // Passed as onStep, so Liquid/2 thins out at the same speed setting with which the wipe works on
  // Liquid/0. The test keeps later steps from restarting the particles.
  const auto mixing = [this] {
    const Ref<ParticleSystem> mix = InBg("Liquid/Mix_P")->Get<ParticleSystem>();
    if (!mix->IsPlaying()) mix->Play();
    Rub(InBg("Liquid/2")->Get<Image>()->color, -kStirSpeed);
  };
  co_await OnWipeHover(spoon, InBg("Liquid/0")->Get<Image>()->color,
                       {.speed = kStirSpeed, .sound = "Tool/stir", .onStep = {this, mixing}});
  React(animTavi);
  const Ref<CollisionTriggerTool> pen = Tool("Pen");
  co_await ObsDomoveInAndWait(pen, {.aim = bg, .delay = 0.2f});
  Say({"level5/potion_pen"});
}

Routine MakePosionPopup::OnToolPenHover(Ref<CollisionTriggerTool> pen) {
  const bool wet = pen->node()->Find("water")->IsActiveSelf();
  const bool overBrew = pen->currentCollider == pen->colliders[0];
  // A dry pen over the brew is dipped, and a wet pen away from it paints; the other two pairings
  // do nothing.
  if (!wet && overBrew) co_return co_await DipPen(pen);
  if (!wet || overBrew) co_return;

  HideHandTip();
  const Ref<Node> gem = InBg("gem");
  co_await OnWipeHover(pen, gem->Child(0)->Get<Image>()->color, {.speed = kPaintSpeed});
  Celebrate(kGemDone, gem->Child(0));
  React(animTavi);
  PlayTool("magic_");
  Say({"211"});
  DelayFinish(&GameViewController::EndOfTools1, 1.5f);
}

Routine MakePosionPopup::DipPen(Ref<CollisionTriggerTool> pen) {
  HideHandTip();
  co_await OnToolMoveHover(pen, {.offset = {0, 1.5f}});
  PlayTool("stir");
  PlayTool("stir", 0.6f);
  // Four yoyo loops are down, up, down, up, so the pen ends at the height where it began, after 4
  // * 0.3 = 1.2 seconds. The second sound, at 0.6, meets the second dip.
  co_await MoveY(pen, pen->node()->Position().y - 0.5f, 0.3f).SetLoops(4, Loop::Yoyo);

  pen->node()->Find("water")->SetActive(true);
  React(animTavi);
  pen->TempRemoveCurrentCollider();
  pen->drager()->BackPosition(DragBackEffect::TweenPosition, 0.5f);
  // As long as the pen's way back, so the gem comes in once the pen is home.
  co_await Seconds(0.5f);
  const Ref<Node> gem = InBg("gem");
  co_await ObsDomoveInAndWait(gem, {.delay = 0.2f});
  pen->SetDragEnable(true);
  ShowHandTip(pen, gem);
  Say({"level5/potion_gem"});
}

// Closing

void MakePosionPopup::OnGivenUp() {
  const Ref<GameViewController> view = LevelPageManager::Instance->gameViewController;
  view->ShowHandClickTip(view->bg->Find("0/potF"));  // The pot opens the game again.
}

void MakePosionPopup::OnClose() {
  MiniGame::OnClose();
  AudioManager::Instance()->StopAll(false);
}

}  // namespace tavi::Level5
