/*
 * Runs two drag-and-tap games in one popup: Intro leads into the towel game, Init into the brow
 * pencil game. Both are chains, in which a handler plays its motion and at the end offers the tool
 * or button of the next step, so the order of play lives in the handlers. Where a tool has two
 * targets, haveWater and canComePen tell which one counts. Nodes are looked up by path under bg
 * and bottom, so a change of parent in one step matters to the lookups of later ones. The finished
 * brow style is handed to the level's view.
 */
#include "level2/steam/make_steam_popup.h"

#include "engine/core/parse.h"
#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/block_layer.h"
#include "frame/util/skeleton_anim_extensions.h"
#include "frame/widgets/second_scroll_view.h"
#include "level2/game_view_controller.h"
#include "levelframe/ui/choice.h"

namespace tavi::Level2 {
namespace {

// OnGivenUp looks this up in the level's tools, so it has to follow a change in their order.
constexpr int kSteamStep = 3;
constexpr int kBrowStyles = 15;
constexpr float kStirRate = 0.4f;
// Alpha per second, counted up from kUnseen, so a brow needs about 2.25 seconds under the pen.
constexpr float kDrawRate = 0.4f;
/// From the sharpener's mouth to where the pencil goes in and out.
constexpr Vec3 kSharpenerReach{0.5f, 0.86017436f, 0};
// White without alpha, so that raising the alpha alone brings the picture back in its own colours.
constexpr Color kUnseen{1, 1, 1, 0};

// The x is a place to go to, not a distance: things leave for 7 or -7 wherever they stand. The
// tween is returned so that the caller can wait for it.
Tween Away(Ref<Node> thing, float x) { return MoveX(thing, x, 0.5f); }

Vec3 PlaceOf(Ref<Collider> target) { return target->node()->Position(); }

}  // namespace

TAVI_COMPONENT(MakeSteamPopup, MiniGame) {
  TAVI_FIELDS(animTavi, animWenna, taviPeek, pen, eyebrowBar, finishBtn);
  TAVI_METHODS(OnToolTowlHover, OnClickTowl, OnToolBandHover);
  TAVI_METHODS(Init, OnToolBottleHover, OnClickMachine, OnToolBeeHover, OnToolBeeEnd, OnToolGlecerolHover,
               OnToolSpoonHover, OnToolSpoonHoverOut, OnToolSyringeHover, OnClickModel);
  TAVI_METHODS(OnToolPenHover, OnTooPenLipHover, OnChangeEyebrow, OnToolEyebrowPenHover, OnClickFinish);
}

// The row comes in empty, and then the towel on its own. The pencil game has begun instead, when Init has run.
Routine MakeSteamPopup::Intro() {
  // Needed by both games, so it comes before the test that ends the routine for the pencil game.
  PointAgainWhenHome(bottom);
  if (eyebrows_) co_return;
  co_await ObsDomoveInAndWait(bottom, {.delay = 0.2f});
  PlayVo(100);
  const Ref<CollisionTriggerTool> towel = Tool("TowelTool");
  ObsDomoveInAndWait(towel, {.aim = towel->colliders[0], .delay = 0.2f});
}

// The steam tool opens the game again.
void MakeSteamPopup::OnGivenUp() {
  if (const Ref<LevelView> level = LevelView::Current()) level->ShowHandClickTip(level->tools.at(kSteamStep));
}

// Swaps the dragged towel for the one drawn in Tavi's slots, then brings up the two corners that
// OnClickTowl handles.
Routine MakeSteamPopup::OnToolTowlHover(Ref<CollisionTriggerTool> towel) {
  HideHandTip();
  co_await OnToolMoveHover(towel, {});
  animTavi->ChangeSlotDisplayIndex("Mhair_1", 1);
  // Display 0 is also the starting count for OnClickTowl, which adds one per corner.
  animTavi->ChangeSlotDisplayIndex("Bath_cap_1", 0);
  PlayTool("drop");
  towel->node()->SetActive(false);
  // The towel's corners show once it lies on her hair.
  for (const char* corner : {"Rbtn", "Lbtn"}) Scale(InBg(corner), 1, 0.3f);
  // Both corners grow, but just this one is offered. OnClickTowl offers Lbtn once this one has
  // been tapped.
  OfferCorner("Rbtn");
  Say({"level2/buttons"});
}

void MakeSteamPopup::OfferCorner(std::string_view name) {
  const Ref<Button> corner = InBg(name)->Get<Button>();
  corner->SetEnabled(true);
  ShowHandClickTip(corner);
}

// Serves both corners without a counter of its own: the display index of the towel's slot is the
// count. The first tap takes it from 0 to 1 and offers Lbtn, the second from 1 to 2 and brings in
// the band.
void MakeSteamPopup::OnClickTowl(Ref<Button> corner) {
  HideHandClickTip();
  // Turned off at once, so that a second tap on the same corner can't count as the next wrap.
  corner->SetEnabled(false);
  corner->node()->SetLocalScale(0);
  PlayTool("click3");
  const int wraps = animTavi->GetSlot("Bath_cap_1")->DisplayIndex() + 1;
  animTavi->ChangeSlotDisplayIndex("Bath_cap_1", wraps);
  React(animTavi, "happy");
  if (wraps == 1) {
    OfferCorner("Lbtn");
    return;
  }
  PlayVo(101);
  ObsDomoveInAndWait(Tool("BandTool"), {.aim = animTavi->GetSlot("Bath_cap_4"), .delay = 0.2f});
}

Routine MakeSteamPopup::OnToolBandHover(Ref<CollisionTriggerTool> band) {
  HideHandTip();
  co_await OnToolMoveHover(band, {});
  PlayTool("drop");
  // The dragged band disappears in the same step in which its slot picture shows, so there are
  // never two bands to see.
  band->node()->SetActive(false);
  animTavi->ChangeSlotDisplayIndex("Bath_cap_4", 0);
  Celebrate(kBanded, band);
  React(animTavi, "happy");
  PlayVo(103);
  DelayFinish(&GameViewController::OnEndOfHat, 1.5f);
}

// The brow pencil: grinding, mixing and the mould

Routine MakeSteamPopup::Init() {
  // Intro reads this once, so it is set before anything here waits.
  eyebrows_ = true;
  if (taviPeek) DressLikeInTheGarden(taviPeek);
  Answer("in");
  SecondBarIconsLoad();
  PlayVo("44_1");
  bottom->SetLocalScale(0.8f);
  co_await MoveLocalX(bottom, -16, 0.5f);
  const Ref<CollisionTriggerTool> bottle = Tool("Bottle");
  // The bottle can be dragged only after the row has arrived, since the hand tip points at places
  // that move with it until then.
  bottle->drager()->SetEnabled(true);
  ShowHandTip(bottle, bottle->colliders[0]);
}

Routine MakeSteamPopup::OnToolBottleHover(Ref<CollisionTriggerTool> bottle) {
  // Locked before the first wait, so the player can't pull the bottle away while it is moving to
  // its place.
  bottle->SetDragEnable(false);
  HideHandTip();
  HideArrow(bottle);
  if (bottle->dragingParticle) bottle->dragingParticle->Stop();
  co_await Move(bottle, PlaceOf(bottle->currentCollider), 0.5f);
  OfferTap(InBg("Machine")->Get<Button>(), {"44_2"});
}

// Handles both grinding taps. The button is taken at the start and offered again only when the
// graphite has finished growing, so the taps can't overlap. The last tap clears the machine away
// and brings in the wax.
Routine MakeSteamPopup::OnClickMachine(Ref<Button> machine) {
  TakeTap(machine);
  --grindTimes;
  PlaySound("Sounds/lv2/grind");
  GameUtils::SkeletonAnimExtensions::PlayAnimation(machine->InChildren<Skeleton>(), "2_work", false);
  Answer(grindTimes > 0 ? "watch" : "smile");
  machine->InChildren<ParticleSystem>()->Play();
  co_await Seconds(0.5f);
  // The graphite grows by half per tap: with grindTimes down to 1 the target is 1 - 0.5 = 0.5, and
  // with 0 it is the full 1. Another value in the header needs another factor here.
  co_await Scale(InBottom("Bottle/graphite"), 1 - 0.5f * static_cast<float>(grindTimes), 1).SetEase(Ease::Linear);
  if (grindTimes >= 1) {
    OfferTap(machine);
    co_return;
  }
  const Ref<Node> bottle = InBottom("Bottle");
  // Not waited for, so the bottle rises while the machine leaves.
  MoveLocalY(bottle, bottle->LocalPosition().y + 20, 0.5f);
  co_await Away(machine->node(), 7);
  co_await Unpark("Bee", In("Bee"), "level2/wax");
}

// The node at the path is what slides, and the tool may be a part inside it, as the wax is in its
// pot. The place on the bench is local x 0 of the node's parent. Dragging is enabled after the
// slide, and an empty line says nothing.
Routine MakeSteamPopup::Unpark(std::string_view path, Ref<CollisionTriggerTool> tool, std::string_view line) {
  co_await MoveLocalX(InBottom(path), 0, 0.5f);
  tool->drager()->SetEnabled(true);
  ShowHandTip(tool, tool->colliders[0]);
  if (!line.empty()) Say({std::string(line)});
}

// The lump itself goes home again. What stays in the bottle is a separate layer, Bottle/Bee, which
// grows to half size and is later faded by the spoon.
Routine MakeSteamPopup::OnToolBeeHover(Ref<CollisionTriggerTool> wax) {
  wax->SetDragEnable(false);
  HideHandTip();
  co_await Move(wax, PlaceOf(wax->currentCollider), 0.5f);
  PlaySound("Sounds/lv2/drop");
  Answer("yum");
  co_await Scale(InBottom("Bottle/Bee"), 0.5f, 1);
  wax->drager()->BackPosition();
  Celebrate(kAdded, InBottom("Bottle/Bee"));
  co_await Seconds(0.5f);
  co_await Away(InBottom("Bee"), -7);
  co_await Unpark("Glecerol", Tool("Glecerol"), "level2/oil_drops");
}

// Let go, the wax goes back into its pot, and leaves with it.
void MakeSteamPopup::OnToolBeeEnd(Ref<CollisionTriggerTool> wax) { wax->node()->SetParent(InBottom("Bee/P")); }

Routine MakeSteamPopup::OnToolGlecerolHover(Ref<CollisionTriggerTool> oil) {
  oil->SetDragEnable(false);
  HideHandTip();
  // Tilts during the move. Both take 0.5 seconds, so waiting for the move alone is enough before
  // pouring.
  RotateLocal(oil->node(), 75, 0.5f);
  // Stops 0.6 to the side of the target, since the bottle of oil pours from beside it.
  co_await Move(oil, PlaceOf(oil->currentCollider) + Vec3(0.6f, 0, 0), 0.5f);
  PlaySound("Sounds/lv2/pour_water");
  oil->node()->Find("waterParS")->Get<ParticleSystem>()->Play();
  Answer("watch");
  co_await Scale(InBottom("Bottle/Glecerol"), 0.5f, 1);
  Celebrate(kAdded, InBottom("Bottle/Glecerol"));
  co_await Seconds(0.5f);
  co_await Away(oil->node(), 7);
  co_await Unpark("SpoonTool", In("SpoonTool"), "level2/stir_pencil");
}

// The three go into one dark, soft mass as the spoon goes round; lifted, it keeps what it has mixed.
Routine MakeSteamPopup::OnToolSpoonHover(Ref<CollisionTriggerTool> spoon) {
  // Each call adds one frame's share of stirring, and the progress is kept in the alpha of the
  // layers. Stirring may therefore stop and go on later without losing anything.
  HideHandTip();
  PlayRubbing("Sounds/LV2/stir");
  for (const char* part : {"Bottle/Glecerol", "Bottle/Bee", "Bottle/graphite"}) {
    Layer(part)->color.a -= kStirRate * Time::Delta();
  }
  // A reference into the image, so the changes below show at once.
  Color& mass = Layer("Bottle/finish")->color;
  mass.a += kStirRate * Time::Delta();
  if (mass.a < 0.9f) co_return;

  // The fade ends at about 0.9, so the rest is set outright: the three parts fully clear, the mass
  // fully opaque.
  for (const char* part : {"Bottle/Glecerol", "Bottle/Bee", "Bottle/graphite"}) Layer(part)->color = Color::Clear();
  mass = Color::White();
  Celebrate(kMixed, InBottom("Bottle/Glecerol"));
  Answer("smile");
  // Without this lock, further hovering would find the alpha above 0.9 and run the ending again.
  spoon->SetDragEnable(false);
  co_await Away(spoon->node(), -7);
  co_await Unpark("SyringeTool", In("SyringeTool"), "level2/syringe");
}

void MakeSteamPopup::OnToolSpoonHoverOut(Ref<CollisionTriggerTool> /*spoon*/) { canPlay = true; }

// Used twice, first to fill the syringe at the bottle and then to empty it into the mould.
// haveWater picks the half, and hovering over the other target is ignored.
Routine MakeSteamPopup::OnToolSyringeHover(Ref<CollisionTriggerTool> syringe) {
  const Ref<Collider> wanted = syringe->colliders[haveWater ? 1 : 0];
  if (syringe->currentCollider != wanted) co_return;
  HideHandTip();
  syringe->SetDragEnable(false);
  const Vec3 place = PlaceOf(wanted);
  const Ref<Image> liquid = syringe->node()->Find("0")->Get<Image>();
  const Ref<Node> plunger = syringe->node()->Find("1");
  if (!haveWater) {
    // Goes above the bottle first and then dips in from there, so that it enters from the top.
    co_await Move(syringe, place + Vec3(0, 3, 0), 0.5f);
    co_await Move(syringe, place + Vec3(0, 0.5f, 0), 0.5f);
    Fill(liquid, 1, 0.5f).SetEase(Ease::Linear);
    PlaySound("Sounds/lv2/injector");
    Answer("watch");
    // Local y 150 is the plunger drawn out, and 70 below is the plunger pushed in. Each runs as
    // long as the liquid's fill, so the two stay together.
    co_await MoveLocalY(plunger, 150, 0.5f).SetEase(Ease::Linear);
    co_await Move(syringe, place + Vec3(0, 2, 0), 0.5f);
    syringe->drager()->BackPosition();
    co_await Away(InBottom("Bottle"), -7);
    co_await MoveLocalX(InBg("Model"), 0, 0.5f);
    syringe->SetDragEnable(true);
    // Set without a wait after dragging is allowed again, so the next hover already looks for
    // colliders[1], the mould.
    haveWater = true;
    ShowHandTip(syringe, syringe->colliders[1]);
    PlayVo("44_3");
    co_return;
  }
  co_await Move(syringe, place + Vec3(0, 1, 0), 0.5f);
  co_await Move(syringe, place, 0.5f);
  Fill(liquid, 0, 0.5f).SetEase(Ease::Linear);
  PlaySound("Sounds/lv2/injector");
  co_await MoveLocalY(plunger, 70, 0.5f).SetEase(Ease::Linear);
  co_await Move(syringe, place + Vec3(0, 2, 0), 0.5f);
  HideArrow(syringe);
  co_await Away(syringe->node(), -7);
  OfferTap(InBg("Model")->Get<Button>(), {"level2/mould"});
}

Routine MakeSteamPopup::OnClickModel(Ref<Button> mould) {
  TakeTap(mould);
  PlaySound("Sounds/lv2/pencil2");
  Answer("smile");
  const Ref<Node> pencil = mould->node()->Find("pen");
  // Fills to 0.95 only. Sharpen adds the last 0.05 while the pencil is in the sharpener.
  Fill(pencil->Get<Image>(), 0.95f, 1).SetEase(Ease::Linear);
  co_await MoveLocalY(pencil, 143, 1).SetEase(Ease::Linear);
  // Taken out of the mould before the mould leaves, or it would be carried off with it.
  pencil->SetParent(bottom);
  co_await MoveLocal(pencil, Vec3(0), 0.5f);
  co_await Away(mould->node(), 7);
  co_await MoveLocalX(InBg("sharpener"), 0, 0.5f);
  // The pencil can be picked up from here on, when the sharpener already stands in its place.
  pencil->Get<Image>()->SetTakesHits(true);
  const Ref<CollisionTriggerTool> tool = pencil->Get<CollisionTriggerTool>();
  tool->drager()->SetEnabled(true);
  ShowHandTip(tool, tool->colliders[0]);
  PlayVo(44);
}

// Sharpening, and the holder

Routine MakeSteamPopup::OnToolPenHover(Ref<CollisionTriggerTool> pencil) {
  // The pencil has two targets in turn: colliders[0], the sharpener, until OnTooPenLipHover sets
  // canComePen, and then colliders[1], the holder.
  const Ref<Collider> wanted = pencil->colliders[canComePen ? 1 : 0];
  if (pencil->currentCollider != wanted) co_return;
  co_await (canComePen ? PutInHolder(pencil) : Sharpen(pencil));
}

// Moves the pencil in and out along one slanted line, then parks it at the left and brings in the
// holder.
Routine MakeSteamPopup::Sharpen(Ref<CollisionTriggerTool> pencil) {
  HideHandTip();
  pencil->SetDragEnable(false);
  const Ref<Collider> mouth = pencil->currentCollider;
  // Copied now, because the way out uses the same place after the grinding.
  const Vec3 place = PlaceOf(mouth);
  Rotate(pencil->node(), mouth->node()->Angles(), 0.5f).SetEase(Ease::Linear);
  // Lines up outside the mouth first. With the mouth at (2, 3) the pencil waits at about (1.5,
  // 2.14), turned to the mouth's angle, and then slides in along that slant.
  co_await Move(pencil, place - kSharpenerReach, 0.5f).SetEase(Ease::Linear);
  pencil->node()->SetParent(InBg("sharpener/P"));
  co_await Move(pencil, place, 0.5f).SetEase(Ease::Linear);
  PlaySound("Sounds/lv2/pencil");
  mouth->InChildren<ParticleSystem>()->Play();
  par[kSharpening]->Play();
  Answer("watch");
  co_await Seconds(1);
  par[kSharpening]->Stop();
  // Completes the picture that OnClickModel left at 0.95.
  pencil->Get<Image>()->SetFillAmount(1);
  co_await Move(pencil, place - kSharpenerReach, 0.5f).SetEase(Ease::Linear);

  pencil->TempRemoveCurrentCollider();
  // Has to happen before the sharpener leaves, which would take its child along. OnTooPenLipHover
  // also finds the pencil by its path under bg.
  pencil->node()->SetParent(bg);
  co_await Away(InBg("sharpener"), 7);
  RotateLocal(pencil->node(), 0, 0.5f);
  co_await Move(pencil, Vec3(-1, 0, 0), 0.5f);
  // Stays off until the holder is in place, where OnTooPenLipHover turns it on again together with
  // SetDragEnable.
  pencil->drager()->SetEnabled(false);
  Celebrate(kSharpened, par[kSharpened]->node()->Position() - Vec3(1, 0, 0));
  co_await MoveLocalX(InBottom("PenLipTool"), 0, 0.5f);
  const Ref<CollisionTriggerTool> holder = Tool("PenLipTool");
  holder->drager()->SetEnabled(true);
  ShowHandTip(holder, holder->colliders[0]);
  Say({"level2/holder"});
}

Routine MakeSteamPopup::OnTooPenLipHover(Ref<CollisionTriggerTool> holder) {
  HideHandTip();
  holder->SetDragEnable(false);
  // PutInHolder looks for the holder under bg, so this move is needed beyond the motion itself.
  holder->node()->SetParent(bg);
  Scale(holder->node(), 2, 1).SetEase(Ease::Linear);
  co_await Move(holder, Vec3(0, 1.5f, 1), 1).SetEase(Ease::Linear);  // Onto HolderSpot.
  // Set once the holder has stopped, and before the pencil can be dragged again, so that its next
  // hover goes to PutInHolder.
  canComePen = true;
  if (holder->dragingParticle) holder->dragingParticle->Stop();
  const Ref<CollisionTriggerTool> pencil = InBg("pen")->Get<CollisionTriggerTool>();
  pencil->SetDragEnable(true);
  const Ref<CanvasDrag> drag = pencil->drager();
  drag->SetEnabled(true);
  // The drag is set up anew for the trip to the holder, with bg as the parent while dragging.
  drag->dragingParentNode = bg;
  drag->dragChangeScale = 0.9f;
  drag->dragChangeRotate = -20;
  ShowHandTip(pencil, pencil->colliders[1]);
  Say({"level2/pencil_in"});
}

Routine MakeSteamPopup::PutInHolder(Ref<CollisionTriggerTool> pencil) {
  HideHandTip();
  pencil->SetDragEnable(false);
  co_await Move(pencil, PlaceOf(pencil->currentCollider), 0.5f);
  // Not waited for: the pencil glides for a second while the holder's own picture of it fills in
  // half that time.
  Move(pencil, InBg("PenLipTool")->Position(), 1);
  PlaySound("Sounds/lv2/insert");
  const Ref<Node> inHolder = InBg("PenLipTool/pen");
  co_await Fill(inHolder->Get<Image>(), 1, 0.5f);
  inHolder->InChildren<ParticleSystem>()->Play();
  Answer("cheer");
  PlayMagicLoop();
  co_await Seconds(1);
  // Wipes the bench's background away before the bar comes in.
  co_await Fill(bg->Get<Image>(), 0, 0.5f);
  co_await ShowBar();
}

// The brows

void MakeSteamPopup::SecondBarIconsLoad() {
  // Under another kind of level view the icons are left as they are.
  const Ref<GameViewController> view = LevelView::Current().As<GameViewController>();
  if (!view) return;
  const Ref<Node> icons = eyebrowBar->Get<SecondScrollView>()->content->Child(0);
  // Stops at the smallest of three counts: with 12 sprites and 20 icons, 12 icons are filled.
  for (int i = 0; i < kBrowStyles && i < std::ssize(view->sprites) && i < icons->ChildCount(); ++i) {
    const Ref<Node> icon = icons->Child(i)->Find("Icon");
    icon->SetSize({88, 88});
    // Icons are filled by position, while OnChangeEyebrow reads the style from the icon's name, so
    // the order of sprites, icons and name numbers has to agree.
    icon->Get<Image>()->SetSprite(view->sprites[i]);
  }
}

Routine MakeSteamPopup::ShowBar() {
  PlayVo(45);
  bottom->SetActive(false);
  // Held to the end of the routine, so it covers the whole slide.
  const BlockLayer::Hold blocker;
  SecondScrollView& bar = *eyebrowBar->Get<SecondScrollView>();
  co_await Choice::SlideIn(bar, {.scale = 1});
  ShowHandClickTip(bar.content->Child(0)->Child(0));
}

// A new choice clears the brow, which is drawn again.
Routine MakeSteamPopup::OnChangeEyebrow(Ref<Node> icon) {
  HideHandClickTip();
  // Hidden until the new brow has been drawn, so an undrawn style can't be finished.
  finishBtn->SetActive(false);
  const BlockLayer::Hold blocker;
  OnGoodffMusic();
  // The name's number starts after five characters and counts from 1, so a remaining "12" gives
  // style 11. Without a readable number it is style 0. A name shorter than five characters would
  // make substr throw.
  const int style = ParseNumber<int>(icon->name.substr(5)).value_or(1) - 1;
  animWenna->ChangeSlotDisplayIndex("eyebrown_icon1", style);
  for (const char* slot : {"eyebrown_icon1", "eyebrown_icon0"}) animWenna->GetSlot(slot)->color = kUnseen;
  PlayMagicLoop();
  PlayAt(par[kChosen], icon);
  co_await Move(par[kChosen]->node(), pen->node()->Position(), 0.5f);
  // True for the first choice only. Later ones find the pen already grown and skip this.
  if (pen->node()->LocalScale().y == 0) {
    co_await ScaleY(pen->node(), 0.8f, 0.5f);
    pen->drager()->SetEnabled(true);
  }
  // Needed on later choices too, because a finished drawing locks the pen.
  pen->SetDragEnable(true);
  ShowHandTip(pen, pen->colliders[0]);
  Say({"level2/draw_brows"});
}

// Works like the spoon: the brow's alpha is the progress, and a pause keeps it. At 0.9 the brow is
// completed and the finish button offered.
void MakeSteamPopup::OnToolEyebrowPenHover(Ref<CollisionTriggerTool> drawer) {
  HideHandTip();
  PlayRubbing("Sounds/lv2/draw");
  Color& brow = animWenna->GetSlot("eyebrown_icon1")->color;
  brow.a += kDrawRate * Time::Delta();
  if (brow.a < 0.9f) return;
  Celebrate(kDrawn, PlaceOf(drawer->currentCollider) - Vec3(0.5f, 0, 0));
  brow = Color::White();
  React(animWenna, "happy");
  Answer("giggle");
  finishBtn->SetActive(true);
  // Keeps further hovering from running the ending again, until OnChangeEyebrow unlocks the pen.
  drawer->SetDragEnable(false);
  drawer->drager()->BackPosition();
  OfferTap(finishBtn->Get<Button>(), {"level2/brows_done"});
}

// Reads the style back from the slot, which is where the choice is kept, and passes it to the
// level before the popup ends.
void MakeSteamPopup::OnClickFinish() {
  TakeTap(finishBtn->Get<Button>());
  finishBtn->SetActive(false);
  Celebrate(kFinished);
  Answer("cheer");
  const int style = animWenna->GetSlot("eyebrown_icon1")->DisplayIndex();
  if (const Ref<GameViewController> view = LevelView::Current().As<GameViewController>()) {
    view->SlotIndex[0] = style;
    // Attachments count from 1 and displays from 0: style 4 becomes "eyebrownL5" and "eyebrownR5".
    const std::string number = std::to_string(style + 1);
    view->animWenna2->SetAttachment("MRbrowL", "eyebrownL" + number);
    view->animWenna2->SetAttachment("MRbrowR", "eyebrownR" + number);
  }
  DelayFinish(&GameViewController::EndOfTool1, 1.2f);
}

}  // namespace tavi::Level2
