/*
 * Runs the garden in two halves: herbs are picked row by row, then roots are dug up and pulled.
 * pickGrassTimes_ drives the first half, choosing the row, the sprig in the basket and the sound.
 * In the second, the shovel's hover handler digs and offers a freed root to OnClickRoot, which
 * gives the shovel back until the last root is out. The depth of a pit is not kept in the class
 * but read from the scale of its hole.
 */
#include "level1/pick/make_pick_popup.h"

#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"
#include "level1/game_view_controller.h"

namespace tavi::Level1 {
namespace {

// Each grass row must hold exactly this many, since EnablePick and OnClickGrass find the end of a
// row from the count alone.
constexpr int kTuftsInRow = 3;
constexpr int kFlightSounds = 5;
constexpr int kRoots = 3;
// From 0 the hole's scale goes 0.35, 0.7, 1.05, so the third dig passes 1 and frees the root.
constexpr float kDepthOfOneDig = 0.35f;

Ref<Image> PictureOf(Ref<Button> root) { return root->node()->Child(0)->Get<Image>(); }

Tween PopIn(Ref<Node> node) {
  node->SetActive(true);
  return Scale(node, 0, 0.5f).From();
}

}  // namespace

TAVI_COMPONENT(MakePickPopup, MiniGame) {
  TAVI_FIELDS(grass1, grass2, grass3, animBody, keeper);
  TAVI_METHODS(OnToolBasketHover, OnClickGrass, OnToolShovel2Hover, OnToolShovelHover, OnClickRoot, ShowTip, HideTip,
               OnEnableUITool);
}

void MakePickPopup::ShowTip(Ref<CollisionTriggerTool> tool) {
  tool->LiveTargets().at(0)->node()->Find("UIArrow")->SetLocalScale(1);
}

// The basket

void MakePickPopup::OnStart() {
  DressAsChosen(animBody);
  MiniGame::OnStart();
}

Routine MakePickPopup::Intro() {
  co_await BringIn(Tool("BasketTool"));
  Say({"23", "pick_basket"});  // "Let's help Tavi!"
}

Routine MakePickPopup::OnToolBasketHover(Ref<CollisionTriggerTool> basket) {
  basket->SetDragEnable(false);
  basket->node()->SetActive(false);
  HideTip(basket);
  PlayTool("knock");
  React(animBody);
  React(keeper);
  co_await Scale(InBg("bg1/Basket"), 1, 0.5f).SetEase(Ease::Linear);
  EnablePick();
}

// The herbs

void MakePickPopup::EnablePick() {
  // Called by the basket and at the end of a row, so the count is 0, 3, 6 or 9 here, and 9 / 3
  // falls to the default.
  switch (pickGrassTimes_ / kTuftsInRow) {
    case 0:
      Say({"pick_daisies"});
      return OfferRow(grass1);
    case 1:
      Say({"f_great", "pick_lavender"});
      return OfferRow(grass2);
    case 2:
      Say({"f_nice", "pick_mint"});
      return OfferRow(grass3);
    default:
      Say({"f_perfect", "24", "pick_dig"});
      Start(OfferShovel());
  }
}

void MakePickPopup::OfferRow(const std::vector<Ref<Button>>& row) {
  for (const Ref<Button> tuft : row) {
    tuft->SetEnabled(true);
    tuft->node()->Find("UIArrow")->SetLocalScale(1);
  }
  ShowHandClickTip(row.at(0));
}

Routine MakePickPopup::OnClickGrass(Ref<Button> tuft) {
  // The hold lives in the coroutine, through its waits, until it returns. pickGrassTimes_ goes up
  // only near the end, so a second herb on its way at the same time would take the same sprig.
  const BlockLayer::Hold block;
  TakeTap(tuft);
  PlaySound("Sounds/lv1/collect");
  tuft->node()->Find("UIArrow")->SetLocalScale(0);
  co_await Scale(tuft, 0, 0.5f);

  const Ref<Node> sprig = InBg("bg1/Basket/Grass")->Child(pickGrassTimes_);
  const std::string flight = "Sounds/lv1/lizi_" + std::to_string(pickGrassTimes_ % kFlightSounds + 1);
  AudioManager::Instance()->PlaySoundEffect(flight, 0.6f);
  PlayAt(par.at(kFlyingHerb), tuft);
  co_await Move(par.at(kFlyingHerb), sprig->Position(), 0.6f);

  React(animBody);
  co_await PopIn(sprig);
  if (++pickGrassTimes_ % kTuftsInRow != 0) co_return;
  React(keeper);  // A row is picked.
  EnablePick();
}

// Digging

MakePickPopup::Pit MakePickPopup::PitOf(Ref<Collider> target) const {
  // The target's name is the number in the plant's paths: a target called 2 leads to bg2/plant2
  // and its pit0_2 and pit1_2.
  const std::string& number = target->node()->name;
  const Ref<Node> plant = InBg("bg2/plant" + number);
  return {.plant = plant->Get<Image>(),
          .hole = plant->Find("pit0_" + number),
          .earth = plant->Find("pit1_" + number),
          .root = plant->Find("root")->Get<Button>()};
}

/// The earth is drawn to keep covering the cut edge of a root that is filled this far.
void MakePickPopup::Pit::Deepen(float amount) const {
  // Made clear, not inactive, because the hole, the earth and the root are its children.
  plant->color = Color::White().WithAlpha(0);
  for (const Ref<Node> picture : {hole, earth}) picture->SetLocalScale(picture->LocalScale() + amount);
  // Depth() reads the hole, so the scaling has to come first. After three digs from 0 the root is
  // filled to 0.525.
  PictureOf(root)->SetFillAmount(Depth() / 2);
}

Vec3 MakePickPopup::GetNextPitPos() const {
  for (const Ref<Collider> target : Tool("ShovelTool")->colliders) {
    if (!PitOf(target).IsDug()) return target->node()->Position();
  }
  return {};
}

Routine MakePickPopup::OfferShovel() {
  Fill(InBg("bg1")->Get<Image>(), 0, 0.5f);
  PlaySound("Sounds/lv1/leaf");
  co_await BringIn(Tool("ShovelTool"));
}

void MakePickPopup::ResumeDigging() {
  const Ref<CollisionTriggerTool> shovel = Tool("ShovelTool");
  shovel->SetDragEnable(true);
  ShowHandTip(shovel, GetNextPitPos());
}

Routine MakePickPopup::OnToolShovel2Hover(Ref<CollisionTriggerTool> shovel) {
  const Pit pit = PitOf(shovel->currentCollider);
  ShowProgress(pit.Depth());
  co_await OnToolMoveHover(shovel, {.offset = {0.5f, 0.9f}, .during = 0.5f});
  co_await ShowShovelAnim(shovel);

  const bool firstDig = pit.Depth() == 0;
  pit.Deepen(kDepthOfOneDig);
  RaiseGauge(pit.Depth());
  MoveLocalY(pit.root, 1, 0.3f).Relative();
  shovel->drager()->BackPosition();
  if (pit.IsDug()) {
    // The shovel is not given back on this path: OnClickRoot calls ResumeDigging once the root is
    // out.
    shovel->TempRemoveCurrentCollider();
    OfferRoot(pit);
    co_return Say({++rootCount_ == 1 ? "25" : "pick_pull"});
  }

  co_await Seconds(0.5f);
  ResumeDigging();
  Say({firstDig ? "pick_dig_again" : "pick_dig_last"});
}

Routine MakePickPopup::ShowShovelAnim(Ref<CollisionTriggerTool> shovel) {
  for (const float delay : {0.f, 0.5f}) PlaySound("Sounds/lv1/soil", delay);
  PlayAt(par.at(kSoil), shovel->currentCollider);
  const Vec3 rest = shovel->node()->Position();
  const std::vector<Vec3> stroke{rest - Vec3(0.15f, 0.2f, 0), rest - Vec3(0.15f, 0, 0), rest};
  // Two loops of half a second match the soil sounds at 0 and 0.5, and the stroke ends at rest,
  // where the shovel began.
  co_await MoveAlong(shovel, stroke, 0.5f).SetLoops(2);
}

void MakePickPopup::RaiseGauge(float value) {
  const Ref<Slider> gauge = progress;
  Animate(
      gauge, [gauge] { return gauge->Value(); }, [gauge](float now) { gauge->SetValue(now); }, value, 0.5f)
      .OnComplete(this, &MiniGame::HideProgress);
}

void MakePickPopup::OnToolShovelHover(Ref<CollisionTriggerTool> shovel) {
  if (shovel->currentCollider != shovel->colliders.at(0)) return;
  const Pit pit = PitOf(shovel->currentCollider);
  pit.Deepen(0.25f * Time::Delta());
  MoveLocalY(pit.root, 7.5f * Time::Delta(), 0.3f).Relative();
  if (!pit.IsDug()) return;
  shovel->SetDragEnable(false);
  shovel->drager()->BackPosition();
  OfferRoot(pit);
  Say({"25"});  // "Lovely! Tap to pick one!"
}

// The roots

void MakePickPopup::OfferRoot(const Pit& pit) { OfferTap(pit.root, {}, pit.plant); }

Routine MakePickPopup::OnClickRoot(Ref<Button> root) {
  TakeTap(root);
  OnGoodTaviMusic();
  React(animBody);
  React(keeper);
  co_await PullOut(root);

  Celebrate(root);
  co_await Scale(root, 0, 0.5f);
  // The basket's roots are named after the plants, such as plant2. Nothing waits for this one, but
  // the move below lasts the same half second.
  PopIn(InBg("bg1/Basket/Roots/" + root->node()->Parent()->name));
  co_await MoveY(root, 7, 0.5f);
  // rootCount_ went up when the root was dug free, so it already includes this one.
  if (rootCount_ < kRoots) {
    ResumeDigging();
    co_return Say({"pick_next"});
  }

  Retire(Tool("ShovelTool"));
  animBody->PlayAnimation("delighted", 1);
  React(keeper);
  PlayMagicLoop();
  Say({"pick_done"});
  DelayFinish();
}

/// Out of the earth, and to the middle of the bed for all to see.
Routine MakePickPopup::PullOut(Ref<Button> root) {
  Celebrate(root);
  Fill(PictureOf(root), 1, 0.3f).SetEase(Ease::Linear);
  co_await MoveLocalY(root, 50, 0.5f).SetEase(Ease::Linear);

  // Brought to the front only when it is out; sooner, the earth could not hide its lower end.
  root->node()->SetAsLastSibling();
  root->node()->Parent()->SetAsLastSibling();
  PlaySound("Sounds/lv1/show" + std::to_string(rootCount_));
  Scale(root, 1.2f, 0.5f);
  co_await MoveX(root, 0, 0.5f).SetEase(Ease::Linear);
}

}  // namespace tavi::Level1
