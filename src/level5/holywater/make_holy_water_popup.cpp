/*
 * Runs the holy-water game as a chain in which each routine brings in the tool that triggers the
 * next: bag, gem, gold bag, wand, tweezers. The `gem` node lasts through all of it, changing its
 * look by its own image and its children. Waving the wand is measured by the shrinking depth of
 * its target, and CastSpell follows when that runs low. The tweezers end the game and hand over to
 * the level's EndOfTools2.
 */
#include "level5/holywater/make_holy_water_popup.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/widgets/switches.h"
#include "level5/game_view_controller.h"

namespace tavi::Level5 {
namespace {

// Places in `par`; EffectsUsed returns the same three, so the two have to be changed together.
enum Effect { kDone = 0, kSpell = 2, kSplash = 4 };

constexpr float kWandSpeed = 0.35f;  // Of the spell target's depth, which counts the waving down.
// From a depth of 1, the waving would take (1 - 0.1) / 0.35, about 2.6 s over the target.
constexpr float kWandDone = 0.1f;
constexpr float kGemRise = 120;

}  // namespace

TAVI_COMPONENT(MakeHolyWaterPopup, MiniGame) {
  TAVI_FIELDS(gem, animTavi);
  TAVI_METHODS(OnClickBag, OnToolGemHover, OnToolGoldBagHover, OnToolWandHover, OnToolTweezersHover);
}

// The bag and the gem

std::vector<int> MakeHolyWaterPopup::EffectsUsed() const { return {kDone, kSpell, kSplash}; }

Routine MakeHolyWaterPopup::Intro() {
  const Ref<Node> bag = InBottom("Bag");
  co_await ObsDomoveInAndWait(bag, {.delay = 0.2f});
  bag->Get<Button>()->interactable = true;
  ShowHandClickTip(bag);
  Say({"level5/open_bag"});
}

Routine MakeHolyWaterPopup::OnClickBag() {
  const Ref<Node> bag = InBottom("Bag");
  HideHandClickTip();
  PlayTool("tight");
  // Off before the first wait, so a second tap cannot run the opening again.
  bag->Get<Button>()->interactable = false;
  bag->InChildren<SwitchChild>()->ChangeChildActive(1);
  React(animTavi);
  // A height within the gem's present parent, so the rise has to finish before SetParent changes
  // what local means.
  co_await MoveLocalY(gem, kGemRise, 0.7f).SetDelay(0.3f).SetEase(Ease::Linear);

  gem->SetParent(bottom);  // It stays where it is, and the bag goes without it.
  const Ref<CanvasDrag> drag = gem->Get<CanvasDrag>();
  drag->dragingParentNode = bottom;
  co_await DoMoveAway(bag);
  // Only now, with the bag gone and the gem under its new parent, may it be dragged.
  drag->SetEnabled(true);
  ShowHandTip(gem, bg);
  Say({"level5/gem_water"});
}

Routine MakeHolyWaterPopup::OnToolGemHover(Ref<CollisionTriggerTool> tool) {
  HideHandTip();
  PlayTool("water1", 0.2f);
  co_await OnToolMoveHover(tool);

  Say({"213"});
  // Only the gem's own picture goes clear. The node stays active because its children show the gem
  // in the water, and the spell and the tweezers still aim at it.
  gem->Get<Image>()->color = Color::Clear();
  gem->Child(0)->SetActive(true);
  Celebrate(kSplash, gem->Child(0));
  React(animTavi);
  const Ref<CollisionTriggerTool> goldBag = Tool("GoldBag");
  co_await ObsDomoveInAndWait(goldBag, {.delay = 1.2f});
  Say({"214"});
  ShowHandTip(goldBag, bg);
}

// The gold and the spell

Routine MakeHolyWaterPopup::OnToolGoldBagHover(Ref<CollisionTriggerTool> goldBag) {
  HideHandTip();
  Scale(goldBag, 0.7f, 0.3f);
  co_await OnToolMoveHover(goldBag, {.offset = {-0.5f, 1}, .angle = -40});

  PlayTool("add_powder");
  const Ref<Node> powder = goldBag->node()->Find("Part");
  powder->SetActive(true);
  // Awaited, so the powder keeps falling for the full 1.3 s of delay and fade before it is
  // switched off.
  co_await Fade(InBg("liquid/0")->Get<Image>(), 1, 1).SetDelay(0.3f);
  React(animTavi);
  powder->SetActive(false);
  co_await DoMoveAway(goldBag);

  co_await ObsDomoveInAndWait(InBottom("WandTool"), {.delay = 0.2f});
  SwingOver(bg, 1);
  Say({"level5/wave_water"});
}

// Each call takes off the time of one frame, about 0.006 at 60 frames a second, and returns until
// the depth is 0.1 or less. The progress is kept in the target's scale, so a pause in the waving
// loses nothing.
Routine MakeHolyWaterPopup::OnToolWandHover(Ref<CollisionTriggerTool> wand) {
  HideHandTip();
  HideYoyo();
  PlayRubbing("Sounds/LV5/magic_wand");
  const Ref<Node> spell = wand->currentCollider->node();
  Vec3 depth = spell->LocalScale();
  depth.z -= kWandSpeed * Time::Delta();
  spell->SetLocalScale(depth);
  if (depth.z > kWandDone) co_return;
  co_await CastSpell(wand);
}

Routine MakeHolyWaterPopup::CastSpell(Ref<CollisionTriggerTool> wand) {
  // Held to the end of the routine, and so through the tweezers' arrival too.
  const BlockLayer::Hold blocker;
  // Before any wait: the depth stays under the limit, so another hover would cast the spell a
  // second time.
  wand->SetDragEnable(false);
  co_await MoveLocal(wand, Vec3(-100, 100, 0), 0.3f);
  PlayTool("wand2");
  // Two yoyo loops are one swing out and one back, which leaves the wand at its old angle.
  co_await RotateLocal(wand, Vec3(0, 0, 20), 0.3f).Relative().SetLoops(2, Loop::Yoyo);

  wand->node()->Find("Part")->SetActive(true);
  Say({"215"});
  PlayTool("fire");
  PlayTool("fire", 0.5f);
  const Ref<ParticleSystem> spark = par.at(kSpell);
  spark->node()->SetPosition(wand->node()->Find("Trigger")->Position());
  spark->Play();
  Move(spark->node(), gem->Position(), 0.3f).SetDelay(0.3f);
  // The spark sets off after 0.3 s and flies for 0.3 s, so the glitter starts 0.1 s before it
  // lands.
  co_await Seconds(0.5f);

  gem->Find("Glitter")->Get<ParticleSystem>()->Play();
  React(animTavi);
  InBg("liquid/pao")->SetActive(true);
  co_await Fade(gem->Child(1)->Get<Image>(), 1, 0.5f);
  // Switched off only when the charged picture has fully faded in over it, so the gem never blinks
  // out.
  gem->Child(0)->Get<Image>()->SetEnabled(false);
  co_await Fade(InBg("liquid")->Get<Image>(), 0, 2.5f).SetEase(Ease::Linear);

  InBg("liquid/pao")->SetActive(false);
  gem->Find("Glitter")->Get<ParticleSystem>()->Stop();
  wand->node()->Find("Part")->SetActive(false);
  Scale(gem, 0.5f, 0.5f).SetEase(Ease::Linear);
  wand->dragingParticle->Stop();
  co_await DoMoveAway(wand);

  const Ref<CollisionTriggerTool> tweezers = Tool("TweezersTool");
  co_await ObsDomoveInAndWait(tweezers, {.aim = gem, .delay = 0.2f});
  Say({"level5/pick_gem"});
}

// The tweezers

Routine MakeHolyWaterPopup::OnToolTweezersHover(Ref<CollisionTriggerTool> tweezers) {
  HideHandTip();
  co_await OnToolMoveHover(tweezers, {.offset = {1, 0}});
  const Ref<Bone2D::Armature> rig = tweezers->InChildren<Bone2D::Armature>();
  // Kept rather than awaited at once, so that the gem can change hands 0.25 s into the clip; the
  // rest is awaited below.
  Completion pinched = rig->PlayThrough("1");
  co_await Seconds(0.25f);
  PlayTool("gem");
  // The tweezers' gem appears and the loose one goes with no wait between, so the two are never
  // seen together.
  rig->GetSlot("red_gem")->SetDisplayIndex(0);
  gem->SetActive(false);
  co_await pinched;

  tweezers->drager()->BackPosition(DragBackEffect::TweenPosition, 0.5f);
  co_await Seconds(0.5f);
  Celebrate(kDone);
  React(animTavi);
  DelayFinish(&GameViewController::EndOfTools2, 1.2f);
}

}  // namespace tavi::Level5
