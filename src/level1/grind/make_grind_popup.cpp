/*
 * Runs a mini-game as a chain of routines, in which each step brings in the tool of the next once
 * its last piece is done. The roots are laid, washed and dried over a fire; EnterPantry then
 * changes the scenery, and the mortar is filled, ground and poured twice, first with roots and
 * then with grass. Both rounds use the same pestle and pouring handlers, which tell them apart by
 * rootCount_ alone: it stands at 0 for the roots and has climbed to 3 for the grass.
 */
#include "level1/grind/make_grind_popup.h"

#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"
#include "level1/game_view_controller.h"

namespace tavi::Level1 {
namespace {

constexpr int kPieces = 3;
constexpr float kWashSpeed = 0.5f;
constexpr float kGrindSpeed = 0.3f;
constexpr float kCrushed = 0.8f;  // How much smaller a piece in the mortar is once ground, so that each stroke shows.
constexpr float kDryingTime = 2.5f;
constexpr char kCrackling[] = "Sounds/lv1/wood_fire";

constexpr float kOffLeft = -7;  // In the world.
constexpr float kOffRight = 7;
constexpr float kParked = 600;  // In design pixels.
constexpr float kUnderTheLip = -200;

Ref<Image> Layer(Ref<Node> root, std::string_view name) { return root->Find(name)->Get<Image>(); }

/// The roots or the grass in the mortar.
std::vector<Ref<Node>> PiecesOf(Ref<Node> load) { return {load->Child(0), load->Child(1), load->Child(2)}; }

}  // namespace

TAVI_COMPONENT(MakeGrindPopup, MiniGame) {
  TAVI_FIELDS(roots, cook, taster);
  TAVI_METHODS(OnToolDirtyRootHover, OnToolWaterHover, OnToolWaterHoverOut, OnToolWoodHover, OnClickMatchBox,
               OnToolMatchHover, OnToolRootHover, OnToolGrassHover, OnToolPestleHover, OnToolPestleHoverOut,
               OnClickOut);
}

// The crackling is played by the shared AudioManager, and MakeRootDry stops it only when the
// drying ends, so a game closed before that has to silence it here.
void MakeGrindPopup::OnGivenUp() { AudioManager::Instance()->StopMusicByPath(kCrackling); }

// Washing

void MakeGrindPopup::OnStart() {
  DressAsChosen(taster);
  MiniGame::OnStart();
}

Routine MakeGrindPopup::Intro() {
  co_await BringIn(InBottom("DirtyRoots"));
  Say({"grind_lay"});
}

// Targets and roots are paired by name alone, for laying as for washing, so a target must have the
// same name as its root under CleanRoot.
Ref<Node> MakeGrindPopup::RootAt(Ref<Collider> target) const { return InBottom("CleanRoot/" + target->node()->name); }

Routine MakeGrindPopup::OnToolDirtyRootHover(Ref<CollisionTriggerTool> root) {
  HideHandTip();
  co_await OnToolMoveHover(root, {.during = 0.5f});
  Celebrate(root->currentCollider);
  RootAt(root->currentCollider)->SetActive(true);
  root->RemoveCurrentCollider({},
                              TargetRemoval::Destroy);  // Left there, it would keep the water running beside the roots.
  root->node()->SetActive(false);
  if (--rootCount_ > 0) co_return PointAtNext(InBottom("DirtyRoots"));

  rootCount_ = kPieces;
  React(cook, "cheer");
  co_await BringIn(Tool("WaterTool"));
  Say({"26"});  // "Wiggle the watering can over the carrots!"
}

// Earth at alphas 0, 0.5 and 1 gives 1 - 1.5 / 3 = 0.5. The divisor is kPieces, so `roots` must
// hold three for the share to run from 0 to 1.
float MakeGrindPopup::ShareWashed() const {
  float earth = 0;
  for (const Ref<Node> root : roots) earth += Layer(root, "earth")->color.a;
  return 1 - earth / kPieces;
}

Routine MakeGrindPopup::OnToolWaterHover(Ref<CollisionTriggerTool> water) {
  PlayRubbing("Sounds/LV1/add_water2");
  ShowProgress(ShareWashed());
  // Until Rub reports that the earth is gone, a stroke ends here. After that the target is
  // destroyed, so that a clean root is not counted twice.
  if (!Rub(Layer(RootAt(water->currentCollider), "earth")->color, -kWashSpeed)) co_return;

  Celebrate(water->currentCollider);
  React(cook, "cheer");
  water->RemoveCurrentCollider({}, TargetRemoval::Destroy);
  if (--rootCount_ > 0) co_return;

  rootCount_ = kPieces;
  HideProgress();
  water->SetDragEnable(false);
  water->hoverParticle->Stop();
  co_await MoveX(water, kOffLeft, 0.5f);
  co_await BringIn(Tool("WoodTool"));
  Say({"27", "grind_wood"});  // "All done! What's next?"
}

void MakeGrindPopup::OnToolWaterHoverOut(Ref<CollisionTriggerTool> water) { water->hoverParticle->Stop(); }

// The fire

Routine MakeGrindPopup::OnToolWoodHover(Ref<CollisionTriggerTool> wood) {
  const Ref<Collider> pile = wood->currentCollider;
  HideArrow(wood);
  wood->SetDragEnable(false);
  wood->node()->SetActive(false);
  pile->Get<Image>()->color = Color::White();
  PlaySound("Sounds/lv1/wood_fall");
  // From() starts the pile where the wood was let go and brings it to its own place, so that it
  // passes for the tool, which has just been hidden.
  co_await Move(pile, Vec2(wood->node()->Position()), 0.5f).From();

  const Ref<Node> box = InBottom("MatchBox");
  co_await Unpark(box);
  const Ref<Button> button = box->InChildren<Button>();
  OfferTap(button, {"grind_match_box"}, button->node()->Position() + Vec3(0, -0.7f, 0));
}

Routine MakeGrindPopup::OnClickMatchBox(Ref<Button> box) {
  const Ref<Node> match = InBottom("MatchBox/MatchTool");
  TakeTap(box);
  PlayTool("pull");
  co_await MoveLocalY(match, 0, 0.5f);

  // Taken out of the box first, or the match would be carried down with it by the next move.
  match->SetParent(bottom);
  MoveLocalY(InBottom("MatchBox"), -320, 0.5f);
  MoveLocal(match, {0, 0, 0}, 0.5f);
  co_await RotateLocal(match, 0.f, 0.5f);
  Offer(match);
  Say({"grind_strike"});
}

bool MakeGrindPopup::NeedsArrow(Ref<Collider> target) const {
  return haveFire_ || target->node() != InBottom("FireTarget");
}

// The match has two uses in a fixed order. Unlit, it answers only to its first collider, where
// Strike lights it; other targets are ignored until haveFire_ is set.
Routine MakeGrindPopup::OnToolMatchHover(Ref<CollisionTriggerTool> match) {
  if (haveFire_) {
    co_await LightFire(match);
  } else if (match->currentCollider == match->colliders.front()) {
    co_await Strike(match);
  }
}

Routine MakeGrindPopup::Strike(Ref<CollisionTriggerTool> match) {
  const Ref<Bone2D::Armature> stick = match->InChildren<Bone2D::Armature>();
  co_await OnToolMoveHover(match);
  match->RemoveCurrentCollider({}, TargetRemoval::Destroy);
  PlaySound("Sounds/lv1/match");
  co_await stick->PlayThrough("2work");

  // Set once the striking has played through and before the match is offered again: from here a
  // hover leads to LightFire, and NeedsArrow admits the fire.
  haveFire_ = true;
  stick->PlayAnimation("3standby");
  match->drager()->BackPosition();
  co_await MoveX(InBottom("MatchBox"), kOffLeft, 0.5f);
  InBottom("MatchBox")->SetLocalScale(0);
  Offer(match);
  Say({"grind_light"});
}

Routine MakeGrindPopup::LightFire(Ref<CollisionTriggerTool> match) {
  HideArrow(match);
  match->SetDragEnable(false);
  par.at(kFire)->Play();
  Scale(InBg("bg1/Flames"), 1, 0.5f).SetEase(Ease::OutBack);
  AudioManager::Instance()->PlayMusic(kCrackling, 1, true);
  Say({"grind_drying"});
  React(cook, "talk");
  co_await MoveX(match, kOffLeft, 0.5f);
  co_await MakeRootDry();
  co_await EnterPantry();
}

Routine MakeGrindPopup::MakeRootDry() {
  for (const Ref<Node> root : roots) Fade(Layer(root, "dry"), 1, kDryingTime);
  // The fades are not awaited, so a pause of the same length covers them. Only then do the roots'
  // own pictures turn clear, as the dry layers are by now fully shown.
  co_await Seconds(kDryingTime);
  for (const Ref<Node> root : roots) root->Get<Image>()->color = Color::Clear();

  par.at(kFire)->Stop();
  Scale(InBg("bg1/Flames"), 0, 0.2f);
  AudioManager::Instance()->StopMusicByPath(kCrackling);
  React(cook, "cheer");
  co_await MoveLocalY(InBg("bg1/Hearth/wood"), -400, 0.5f);

  for (const Ref<Node> root : roots) {
    co_await MoveLocal(root, {0, 0, 0}, 0.5f);  // Into the basket.
    Celebrate(root);
    Scale(root, 0, 0.3f);
  }
}

Routine MakeGrindPopup::EnterPantry() {
  par.at(kFire)->Clear();
  InBottom("CleanRoot")->SetActive(false);
  // The pantry must be on before bg1 empties, so that the wipe uncovers it.
  InBg("bg2")->SetActive(true);
  PlaySound("Sounds/lv1/fly");
  co_await Fill(InBg("bg1")->Get<Image>(), 0, 0.8f);
  InBg("bg1")->SetActive(false);
  co_await BringIn(InBottom("Roots"));
  Say({"grind_roots"});
}

// Filling the mortar

Routine MakeGrindPopup::OnToolRootHover(Ref<CollisionTriggerTool> root) {
  root->dragingParticle->Stop();
  co_await DropIntoMortar(root);
  // The count is not refilled this time: it stays at 0, which OnToolPestleHover and OnClickOut
  // read as the round of the roots.
  if (--rootCount_ > 0) co_return PointAtNext(InBottom("Roots"));

  co_await BringIn(Tool("PestleTool"));
  Say({"28"});  // "Rub the stick around the bowl to make powder!"
}

Routine MakeGrindPopup::OnToolGrassHover(Ref<CollisionTriggerTool> grass) {
  co_await DropIntoMortar(grass);
  if (++rootCount_ < kPieces) co_return PointAtNext(InBottom("Grass"));

  const Ref<CollisionTriggerTool> pestle = Tool("PestleTool");
  // The first round sent the pestle off to the right. It goes home at once, and then x alone is
  // set to 600, so that BringIn has it start from the side. In the other order, going home would
  // undo the parking.
  pestle->drager()->BackPosition(DragBackEffect::Immediately, 0);
  pestle->node()->SetLocalPosition({kParked, pestle->node()->LocalPosition().y, 0});
  co_await BringIn(pestle);
  Say({"grind_again"});
}

Routine MakeGrindPopup::DropIntoMortar(Ref<CollisionTriggerTool> piece) {
  const Ref<Node> place = piece->currentCollider;
  const Ref<ParticleSystem> trail = par.at(kFlying);
  // The piece and its trail make the same move in the same time, so the trail's tween alone is
  // returned and awaiting it covers both.
  const auto fly = [&](Vec2 to, float seconds) {
    Move(piece, to, seconds);
    return Move(trail, to, seconds);
  };
  BlockLayer::Hold blocker;
  HideHandTip();
  HideArrow(piece);
  piece->SetDragEnable(false);
  // These 0.8 seconds span both legs of the flight: 0.5 to a point one unit above the place, and
  // 0.3 down into it.
  Scale(piece, 0.2f, 0.8f).SetEase(Ease::Linear);
  PlayAt(trail, piece);
  co_await fly(Vec2(place->Position()) + Vec2(0, 1), 0.5f);
  PlaySound("Sounds/lv1/leaf");
  co_await fly(place->Position(), 0.3f);

  trail->Stop();
  piece->node()->SetActive(false);
  blocker.Release();
  place->Get<Image>()->color = Color::White();
  co_await Scale(place, 0, 0.5f).From();
  Celebrate(place);
  React(taster, "cheer");
}

// Grinding and pouring

Routine MakeGrindPopup::OnToolPestleHover(Ref<CollisionTriggerTool> pestle) {
  const bool isGrass = rootCount_ > 0;
  const std::vector<Ref<Node>> pieces = PiecesOf(InBg(isGrass ? "bg2/bowl/Grass" : "bg2/bowl/Medicine"));
  pestle->node()->SetParent(InBg("bg2/bowl/P"));  // Behind the mortar's front wall.
  PlayRubbing("Sounds/LV1/grind");
  if (isGrass) {
    for (const Ref<Node> piece : pieces) Rub(piece->Get<Image>()->color, -kGrindSpeed);
  }
  Color& powder = pestle->currentCollider->Get<Image>()->color;
  const bool ground = Rub(powder, kGrindSpeed);
  // Pieces shrink as the powder appears: at alpha 0.5 they stand at 1 - 0.8 * 0.5 = 0.6, and just
  // before the end near 0.2. The finishing stroke takes them straight to 0.
  for (const Ref<Node> piece : pieces) piece->SetLocalScale(ground ? 0 : 1 - kCrushed * powder.a);
  if (!ground) co_return;

  Celebrate(pestle->currentCollider);
  React(taster, "cheer");
  HideArrow(pestle);
  pestle->SetDragEnable(false);
  pestle->hoverParticle->Stop();
  pestle->node()->SetParent(bottom);  // Or it would swing back into sight when the mortar tips.
  co_await MoveX(pestle, kOffRight, 0.5f);

  co_await Unpark(InBg(isGrass ? "bg2/bowl3" : "bg2/bowl2"), kUnderTheLip);
  OfferTap(InBg("bg2/bowl/out")->Get<Button>(), {"grind_pour"});
}

// Undoes the change of parent made by OnToolPestleHover, so that a pestle lifted out is no longer
// behind the front wall.
void MakeGrindPopup::OnToolPestleHoverOut(Ref<CollisionTriggerTool> pestle) { pestle->node()->SetParent(bottom); }

Routine MakeGrindPopup::OnClickOut(Ref<Button> mortar) {
  TakeTap(mortar);
  PlayTool("knock");
  co_await RotateLocal(InBg("bg2/bowl"), 45.f, 0.5f);
  // Only the first pour sets the mortar upright again, for the grass; after the second the game
  // finishes with it tipped.
  co_await (rootCount_ == 0 ? OnClickBowlFirst() : OnClickBowlSec());
}

Routine MakeGrindPopup::PourInto(Ref<Node> bowl, Ref<ParticleSystem> stream) {
  const Ref<Node> heap = bowl->Find("yao");
  PlaySound("Sounds/lv1/pour");
  stream->Play();
  Scale(heap, 1, 1);
  co_await Fade(Layer(InBg("bg2/bowl/Medicine"), "yao"), 0, 1);
  Celebrate(heap);
  React(taster, "cheer");
}

Routine MakeGrindPopup::OnClickBowlFirst() {
  co_await PourInto(InBg("bg2/bowl2"), par.at(kFirstPour));
  // The pour has just faded this layer to alpha 0, so the change of picture is not seen.
  Layer(InBg("bg2/bowl/Medicine"), "yao")->SetSprite(Layer(InBg("bg2/bowl/Grass"), "yao")->GetSprite());
  co_await Seconds(1);
  co_await MoveLocalX(InBg("bg2/bowl2"), -kParked, 0.5f);
  co_await RotateLocal(InBg("bg2/bowl"), 0.f, 0.5f);
  co_await BringIn(InBottom("Grass"));
  Say({"grind_grass"});
}

Routine MakeGrindPopup::OnClickBowlSec() {
  co_await PourInto(InBg("bg2/bowl3"), par.at(kSecondPour));
  Say({"grind_done"});
  co_await Seconds(1);
  DelayFinish(&GameViewController::EndOfTool3, 1.2f);
}

}  // namespace tavi::Level1
