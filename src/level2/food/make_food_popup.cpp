/*
 * Runs a cooking mini-game as a chain of tap and drag handlers, most of which end by bringing in
 * the tool for the next. The play goes from the bowl in `bg` to the board in `bg2` and back, with
 * a wipe of `bg` at each change. Steps that two ingredients share are in common helpers. The tap
 * and cut counters and the `canCut` gate carry the state from one call to the next. The last
 * topping passes the level's EndOfTool1 to DelayFinish.
 */
#include "level2/food/make_food_popup.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "frame/widgets/switches.h"
#include "level2/game_view_controller.h"

namespace tavi::Level2 {
namespace {

// Taps 1 to 3 each show the next state of the peel; the fourth sends the banana to the board.
constexpr int kPeelTaps = 3;
/// Where the cut pieces go: world x = this times the pieces still to its left.
constexpr float kPieceStep = 0.3f;
constexpr float kWipeTime = 0.5f;

}  // namespace

TAVI_COMPONENT(MakeFoodPopup, MiniGame) {
  TAVI_FIELDS(bg2, animTavi);
  TAVI_METHODS(OnToolOatmealHover, OnToolMilkHover, OnClickBanana, OnToolBananaHover, OnToolKnifeHover,
               OnToolAppleHover, OnToolBananaPartHover, OnApplePartHover);
}

Routine MakeFoodPopup::Intro() {
  PointAgainWhenHome(bottom);
  bottom->SetLocalScale(1);
  DressLikeInTheGarden(animTavi);
  React(animTavi, "in");
  co_await ObsDomoveInAndWait(bottom, {.delay = 0.2f});
  ShowHandTip(Tool("OatmealTool"), InBg("Bowl"));
  Say({"level2/oatmeal"});
}

// Closed early, the food tool opens a fresh game.
void MakeFoodPopup::OnGivenUp() {
  if (const Ref<LevelView> level = LevelView::Current()) level->OfferNextStep();
}

// The bowl

Routine MakeFoodPopup::Pour(Ref<CollisionTriggerTool> tool, HoverPose pose, std::string_view stream,
                            std::string_view sound) {
  // `stream` and `sound` are read after a wait, so they must view text that outlives the routine,
  // as the literals passed here do.
  HideHandTip();
  co_await OnToolMoveHover(tool, pose);
  const Ref<Node> flow = tool->node()->Find(stream);
  flow->SetActive(true);
  PlayTool(sound);
  co_await Fade(InBg("Bowl/oatmeal")->Get<Image>(), 1, 1);
  flow->SetActive(false);
}

Routine MakeFoodPopup::OnToolOatmealHover(Ref<CollisionTriggerTool> oats) {
  React(animTavi, "watch");
  co_await Pour(oats, {.offset = {-1, 1.5f}, .angle = -110}, "oatmealPS", "add_powder");
  React(animTavi, "smile");
  co_await DoMoveAway(oats);
  ObsDomoveInAndWait(Tool("MilkTool"), {.aim = InBg("Bowl"), .delay = 0.2f});
  Say({"level2/milk"});
}

// The milk changes nothing that can be seen: the pour is its sound, its stream and its second.
Routine MakeFoodPopup::OnToolMilkHover(Ref<CollisionTriggerTool> milk) {
  React(animTavi, "watch");
  co_await Pour(milk, {.offset = {1, 1.5f}, .angle = 100}, "milkPS", "add_water");
  React(animTavi, "yum");
  PlayVo(72);
  co_await DoMoveAway(milk);
  // The board is switched on before the wipe, so that there is something to uncover; `bg` is
  // switched off only when its fill is 0.
  bg2->SetActive(true);
  co_await Wipe(0);
  bg->SetActive(false);
  const Ref<Node> banana = InBoard("BananaTool");
  banana->Get<Button>()->SetEnabled(true);
  ShowHandClickTip(banana);
  Say({"level2/peel"});
}

Routine MakeFoodPopup::Wipe(float fill) { co_await Fill(bg->Get<Image>(), fill, kWipeTime).SetEase(Ease::Linear); }

// The board

Routine MakeFoodPopup::OnClickBanana(Ref<Button> banana) {
  banana->SetEnabled(false);
  HideHandClickTip();
  ++curClickTimes;
  PlayTool("click");
  if (curClickTimes <= kPeelTaps) {
    banana->node()->Find("pi")->Get<SwitchChild>()->ChangeChildActive(curClickTimes);
    React(animTavi, curClickTimes == kPeelTaps ? "giggle" : "smile");
    banana->SetEnabled(true);
    ShowHandClickTip(banana);
    co_return;
  }
  PlayVo(74);
  banana->node()->SetParent(bottom);
  co_await MoveLocal(banana->node(), Vec3(0), 0.5f);
  const Ref<Node> board = InBoard("board");
  co_await ObsDomoveInAndWait(board, {.delay = 0.2f});
  // From here the banana is a tool: its button stays off after the fourth tap, and it can be
  // dragged only now that the board has come.
  banana->node()->Get<CanvasDrag>()->SetEnabled(true);
  ShowHandTip(banana, board);
}

Routine MakeFoodPopup::PutOnBoard(Ref<CollisionTriggerTool> fruit, std::string_view cut) {
  HideHandTip();
  co_await OnToolMoveHover(fruit, {});
  PlayTool("drop");
  fruit->node()->SetActive(false);
  const Ref<Node> pieces = InBoard(cut);
  pieces->SetActive(true);
  const Ref<CollisionTriggerTool> knife = Tool("KnifeTool");
  knife->SetDragEnable(true);
  co_await ObsDomoveInAndWait(knife, {.aim = pieces, .delay = 0.2f});
  // The last cut of a fruit leaves this false, so the apple can't be cut before it lies on the
  // board and the knife is back.
  canCut = true;
  Say({"level2/cut"});
}

Routine MakeFoodPopup::OnToolBananaHover(Ref<CollisionTriggerTool> banana) { return PutOnBoard(banana, "banana"); }

Routine MakeFoodPopup::OnToolAppleHover(Ref<CollisionTriggerTool> apple) { return PutOnBoard(apple, "apple"); }

// Each stroke of the knife moves one piece aside, the banana's from its tip and the apple's from the right.
Routine MakeFoodPopup::OnToolKnifeHover(Ref<CollisionTriggerTool> knife) {
  HideHandTip();
  if (!canCut) co_return;
  // Closed before the wait: curCutTimes rises only after the piece has moved, so a second stroke
  // meanwhile would take the same piece again.
  canCut = false;
  PlayTool("cut");
  React(animTavi, "watch");
  const Ref<Node> banana = InBoard("banana");
  const Ref<Node> fruit = banana->IsActiveSelf() ? banana : InBoard("apple");
  const int pieces = fruit->ChildCount();
  const int k = curCutTimes;
  const Ref<Node> piece = fruit->Child(fruit == banana ? k : pieces - 1 - k);
  // With four children, strokes k = 0, 1 and 2 send pieces to x = 0.6, 0.3 and 0. The banana gives
  // its children 0, 1, 2 and the apple its 3, 2, 1. The remaining one stays where it is, so three
  // cuts finish the fruit.
  co_await MoveX(piece, static_cast<float>(pieces - 2 - k) * kPieceStep, 0.5f);

  if (++curCutTimes < pieces - 1) {
    canCut = true;
    co_return;
  }
  if (fruit != banana) PlayVo(75);
  co_await EndCutting(knife, fruit);
  if (fruit == banana) {
    // The apple's strokes count from 0 again.
    curCutTimes = 0;
    ObsDomoveInAndWait(Tool("AppleTool"), {.aim = InBoard("apple"), .delay = 0.2f});
    Say({"level2/apple"});
    co_return;
  }
  // The reverse of the wipe after the milk: `bg` must be active to fill, and the board goes once
  // it is covered.
  bg->SetActive(true);
  co_await Wipe(1);
  bg2->SetActive(false);
  ObsDomoveInAndWait(Tool("BananaPart"), {.aim = InBg("Bowl"), .delay = 0.2f});
  QueueVo("75");
}

Routine MakeFoodPopup::EndCutting(Ref<CollisionTriggerTool> knife, Ref<Node> fruit) {
  knife->SetDragEnable(false);
  knife->drager()->BackPosition(DragBackEffect::TweenScale, 0.5f);
  // The same half second as the knife's way back, so it moves away only once it is home.
  co_await Seconds(0.5f);
  co_await DoMoveAway(knife);
  fruit->InChildren<ParticleSystem>()->Play();
  React(animTavi, "smile");
  PlayMagicLoop();
  co_await DoMoveAway(fruit);
}

// The bowl again

Routine MakeFoodPopup::Top(Ref<CollisionTriggerTool> slices, std::string_view topping) {
  HideHandTip();
  slices->SetDragEnable(false);
  const Ref<Node> place = InBg(topping);
  co_await Jump(slices, place->Position(), 1.5f, 0.5f);
  PlayAt(par[kTopping], place);
  PlayMagicLoop();
  PlayTool("drop");
  React(animTavi, "yum");
  // The dragged slices only bring the topping; what stays in the bowl is `place`, which grows
  // where they landed.
  slices->node()->SetActive(false);
  co_await Scale(place, 1, 0.3f);
}

Routine MakeFoodPopup::OnToolBananaPartHover(Ref<CollisionTriggerTool> slices) {
  co_await Top(slices, "Bowl/banana");
  ObsDomoveInAndWait(Tool("ApplePart"), {.aim = InBg("Bowl"), .delay = 0.2f});
  Say({"level2/apple_bowl"});
}

Routine MakeFoodPopup::OnApplePartHover(Ref<CollisionTriggerTool> slices) {
  co_await Top(slices, "Bowl/apple");
  Celebrate(kBreakfastReady, InBg("Bowl"));
  React(animTavi, "cheer");
  DelayFinish(&GameViewController::EndOfTool1, 1.5f);
}

}  // namespace tavi::Level2
