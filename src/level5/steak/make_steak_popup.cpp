/*
 * Cooks a steak through a chain of handlers that play a step and then offer the next tool, button
 * or tap. Some handlers serve twice and read the scene to tell which time it is: whether the fire
 * burns, which animation the meat is in, whether the second flame has been shrunk. clickCount_ and
 * condimentsCount_ count down through the pan's numbered animations, and curNum_ moves from the
 * toppings to the plates. The frying and fire loops outlive the handlers that start them, so
 * leaving the game has to stop them.
 */
#include "level5/steak/make_steak_popup.h"

#include <algorithm>
#include <string>

#include "engine/scene/describe.h"
#include "engine/ui/toggle.h"
#include "frame/audio/audio_manager.h"
#include "frame/widgets/second_scroll_view.h"
#include "levelframe/ui/choice.h"
#include "tools/drag/canvas_drag.h"

namespace tavi::Level5 {
namespace {

enum Effect { kChosen = 0 };

constexpr float kParked = 700;  // How far beside its spot a tool waits.
constexpr int kPrefix = 5;      // "dish_" or "plate", before an icon's number.
constexpr char kFire[] = "Sounds/LV1/fire";
constexpr char kFry[] = "Sounds/LV1/fry";

Ref<Bone2D::Armature> RigOf(const Ref<CollisionTriggerTool>& tool) { return tool->InChildren<Bone2D::Armature>(); }

}  // namespace

TAVI_COMPONENT(MakeSteakPopup, MiniGame) {
  TAVI_FIELDS(fire, animBeef, animTavi, content, bar, closeBtn);
  TAVI_METHODS(OnToolSteakHover, OnToolSaltHover, OnClickSteak, OnClickSwitch, OnToolExtinguisherHover, OnToolPotClick,
               OnToolVanillaHover, OnToolSpatulaHover, OnToolSpatulaClick, OnChangeDish, OnChangePlate, OnClickFinish);
}

std::vector<int> MakeSteakPopup::EffectsUsed() const { return {kChosen}; }

// "dish_12" gives 12 and "plate3" gives 3, as both prefixes have five characters. Callers subtract
// 1 to get a display index.
int MakeSteakPopup::NumberOf(const Ref<Node>& icon) { return std::stoi(icon->name.substr(kPrefix)); }

// Stops both loops whichever is playing, so callers needn't know how far the cooking has got: the
// fire starts at the stove, the frying once the steak is in the pan.
void MakeSteakPopup::StopLoops() {
  for (const char* loop : {kFry, kFire}) AudioManager::Instance()->StopMusicByPath(loop);
}

void MakeSteakPopup::OnGivenUp() { StopLoops(); }

Ref<Bone2D::Armature> MakeSteakPopup::Pan() const { return InBottom("potTool")->InChildren<Bone2D::Armature>(); }

void MakeSteakPopup::Close() {
  StopLoops();
  MiniGame::Close();
}

Routine MakeSteakPopup::SlideIn(Ref<CollisionTriggerTool> tool, std::string line) {
  const Ref<Node> parked = tool->node();
  // The target is counted from where the tool stands now: a tool at x = 700 ends at 0, and a
  // second call would carry it another 700 to the left.
  co_await Unpark(parked, parked->LocalPosition().x - kParked);
  Offer(parked);
  Say({std::move(line)});
}

// The steak on the board

Routine MakeSteakPopup::Intro() {
  // Kept because the extinguisher shrinks the flame to nothing; OnToolExtinguisherHover gives this
  // size back for the new stove.
  fireScale_ = fire.at(0)->node()->LocalScale();
  co_await MoveLocalX(bottom, -16, 0.5f);
  Offer(Tool("SteakTool")->node());
  Say({"level5/steak_board"});
}

Routine MakeSteakPopup::OnToolSteakHover(Ref<CollisionTriggerTool> tool) {
  HideHandTip();
  HideArrow(tool);
  // Serves the board first and the pan later. While flame 0 is out, the steak has yet to be
  // salted; once the new stove burns, this branch is skipped.
  if (!fire.at(0)->IsPlaying()) {
    co_await OnToolMoveHover(tool);
    PlayTool("knock");
    React(animTavi);
    co_await SlideIn(Tool("SaltTool"), "level5/steak_salt");
    co_return;
  }

  // Into the pan, whichever target it found.
  tool->SetDragEnable(false);
  const Ref<Bone2D::Armature> pan = Pan();
  co_await Move(tool, pan->GetSlot("raw_beef")->node()->Child(0)->Position(), 0.3f);
  AudioManager::Instance()->PlayMusic(kFry, 0.6f, true);
  tool->node()->SetActive(false);
  pan->PlayAnimation("2standby");
  React(animTavi);
  OfferPot({"level5/steak_toss"});
}

Routine MakeSteakPopup::OnToolSaltHover(Ref<CollisionTriggerTool> tool) {
  HideHandTip();
  HideArrow(tool);
  co_await OnToolMoveHover(tool, {.offset = {0.3f, 1.4f}});
  RigOf(tool)->PlayAnimation("2work");
  co_await Seconds(1);

  PlaySound("Sounds/LV1/salt");
  tool->InChildren<ParticleSystem>()->Play();
  const Ref<CollisionTriggerTool> steak = Tool("SteakTool");
  co_await RigOf(steak)->PlayThrough("2salt");
  steak->InChildren<ParticleSystem>()->Play();
  React(animTavi);
  MoveX(tool, -7, 0.5f);
  steak->Get<UIToolCompleteCheck>()->clickTool = true;  // A press is now a tap: it stays on the board.
  steak->SetDragEnable(true);
  ShowHandClickTip(steak);
  Say({"level5/steak_pat"});
}

// Takes two taps. The first plays "3knead", which changes the animation index, so the second
// passes the test and finishes the step. The drag is off while an animation runs, so that a tap
// can't count in the middle of one.
Routine MakeSteakPopup::OnClickSteak(Ref<UIToolCompleteCheck> check) {
  const Ref<CollisionTriggerTool> steak = check->Get<CollisionTriggerTool>();
  const Ref<Bone2D::Armature> meat = RigOf(steak);
  steak->InChildren<ParticleSystem>()->Play();
  PlaySound("UI/button");
  HideHandClickTip();
  steak->drager()->SetEnabled(false);
  if (meat->AnimIndex() == 1) {  // Still as the salt left it: patted once, and once more to come.
    co_await meat->PlayThrough("3knead");
    ShowHandClickTip(steak);
    Say({"level5/steak_pat_again"});
    steak->drager()->SetEnabled(true);
    co_return;
  }

  co_await meat->PlayThrough("4salt");
  meat->PlayAnimation("5standby");
  OnGoodffMusic();
  React(animTavi);
  MoveX(steak, -5, 0.5f);
  const Ref<Node> board = InBg("bg2/board");
  // Not awaited, so the board leaves while the stove arrives. Once off to the left it is made
  // transparent and slid back to local x = 0, unseen.
  MoveX(board, -5, 0.5f).OnSettled(board, [board] {
    board->Get<Image>()->color = Color{1, 1, 1, 0};
    MoveLocalX(board, 0, 0.5f);
  });
  co_await MoveLocalX(InBg("bg2/stove"), 0, 0.5f);  // Parked to the right, where the board goes.
  const Ref<Button> button = InBg("bg2/stove/SwitchBtn")->Get<Button>();
  OfferTap(button, {"level5/steak_switch"});
}

// The stoves

Routine MakeSteakPopup::OnClickSwitch(Ref<Button> button) {
  TakeTap(button);
  PlaySound("UI/button");
  const Ref<Bone2D::Armature> stove = InBg("bg2/stove")->InChildren<Bone2D::Armature>();
  // Flame 1 is at scale 0 once the extinguisher has been used, so this branch takes the first tap
  // and the code below it the second.
  if (fire.at(1)->node()->LocalScale() != Vec3(0)) {  // The old stove puffs far too big a flame.
    fire.at(0)->Play();
    fire.at(1)->Play();
    PlaySound("Sounds/LV1/big_fire");
    AudioManager::Instance()->PlayMusic(kFire, 1, true);
    stove->PlayAnimation("5standby");
    PlayVo("107-1");
    co_await Unpark(InBottom("ExtinguisherTool"), InBottom("ExtinguisherTool")->LocalPosition().x - kParked);
    Offer(InBottom("ExtinguisherTool"));
    QueueVo("level5/steak_bubbles");
    co_return;
  }

  fire.at(0)->Play();
  AudioManager::Instance()->PlayMusic(kFire, 0.6f, true);
  co_await stove->PlayThrough("2work");
  const Ref<Node> pot = InBottom("potTool");
  Unpark(pot, pot->LocalPosition().x - kParked);
  co_await SlideIn(Tool("Steak2Tool"), "level5/steak_pan");
}

Routine MakeSteakPopup::OnToolExtinguisherHover(Ref<CollisionTriggerTool> tool) {
  HideHandTip();
  HideArrow(tool);
  co_await OnToolMoveHover(tool, {.offset = {0.6f, 0.6f}});
  co_await Seconds(0.5f);

  for (const Ref<ParticleSystem>& flame : fire) Scale(flame->node(), 0, 0.5f);
  const Ref<ParticleSystem> bubbles = tool->InChildren<ParticleSystem>();
  bubbles->Play();
  PlaySound("Sounds/LV1/extinguisher");
  AudioManager::Instance()->StopMusicByPath(kFire);
  const Ref<Node> stoves = InBg("bg2/stove");
  stoves->InChildren<Bone2D::Armature>()->PlayAnimation("1standby");
  co_await RigOf(tool)->PlayThrough("2work");

  bubbles->Stop();
  fire.at(0)->Stop();
  fire.at(0)->Clear();
  // Comes after the flame is stopped and cleared, or it would show again at full size. Flame 1
  // keeps its scale of 0, which OnClickSwitch relies on.
  fire.at(0)->node()->SetLocalScale(fireScale_);
  co_await MoveX(tool, 600, 0.5f);
  tool->node()->SetActive(false);
  OnGoodffMusic();
  React(animTavi);
  MoveLocalX(stoves->Find("stove"), -900, 0.5f);
  const Ref<Node> newStove = stoves->Find("newStove");
  co_await MoveLocalX(newStove, newStove->LocalPosition().x - kParked, 0.5f);
  OfferTap(stoves->Find("SwitchBtn")->Get<Button>(), {"level5/steak_new_stove"});
}

// The pan

void MakeSteakPopup::OfferPot(std::vector<std::string> lines) {
  const Ref<Node> pot = InBottom("potTool");
  pot->Get<CanvasDrag>()->SetEnabled(true);
  ShowHandClickTip(pot);
  Say(std::move(lines));
}

Routine MakeSteakPopup::OnToolPotClick(Ref<UIToolCompleteCheck> check) {
  const Ref<Node> pot = check->node();
  const Ref<Bone2D::Armature> pan = Pan();
  HideHandClickTip();
  // Off until OfferPot switches it on again, so that taps during the toss aren't counted.
  pot->Get<CanvasDrag>()->SetEnabled(false);
  --clickCount_;
  pot->InChildren<ParticleSystem>()->Play();
  // Adding 9 keeps the remainder from going negative: counts 1, 0, -3 and -4 give toss2, toss1,
  // toss1 and toss3.
  PlaySound("Sounds/LV1/toss" + std::to_string((clickCount_ + 9) % 3 + 1));
  // Counts 1 and 0 play "3stir" and "4stir"; -3 and -4 play "7stir" and "8stir". The numbers 5 and
  // 6 in between belong to the condiments.
  co_await pan->PlayThrough(std::to_string(4 - clickCount_) + "stir");
  React(animTavi);

  switch (clickCount_) {
    case 1:
    case -3:
      OfferPot({"level5/steak_toss_again"});
      break;
    case 0:
      // Passes over -1, so that the second round of tosses runs through -3 and -4 and meets its
      // own cases.
      clickCount_ = -2;
      PlayMagicLoop();
      co_await SlideIn(Tool("butterTool"), "level5/steak_butter");
      break;
    case -4: {
      pan->PlayAnimation("9standby");
      OnGoodffMusic();
      co_await SlideIn(Tool("SpatulaTool"), "level5/steak_spatula");
      break;
    }
    default:
      ShowHandClickTip(pot);
  }
}

Routine MakeSteakPopup::OnToolVanillaHover(Ref<CollisionTriggerTool> tool) {
  HideHandTip();
  HideArrow(tool);
  tool->SetDragEnable(false);
  --condimentsCount_;
  Scale(tool, 1, 0.3f);
  co_await OnToolMoveHover(tool, {.during = 0.8f});
  tool->node()->SetActive(false);
  PlayMagicLoop();
  PlaySound("Sounds/LV1/fry");
  React(animTavi);
  // A count of 1 plays "5work" and leads on to the herbs; 0 plays "6work" and hands the pan back
  // for tossing.
  co_await Pan()->PlayThrough(std::to_string(6 - condimentsCount_) + "work");
  if (condimentsCount_ != 0) co_return co_await SlideIn(Tool("vanillaTool"), "level5/steak_herbs");

  OfferPot({"108-1", "level5/steak_toss"});
}

// The spatula

Routine MakeSteakPopup::OnToolSpatulaHover(Ref<CollisionTriggerTool> tool) {
  HideHandTip();
  HideArrow(tool);
  PlaySound("Sounds/LV1/slice");
  co_await OnToolMoveHover(tool, {.offset = {0.4f, 0.6f}});
  co_await ShakeRotation(tool, {.strength = Vec3(5)}, 1);

  tool->node()->Child(0)->SetActive(true);
  Pan()->PlayAnimation("10standby");
  StopLoops();
  fire.at(0)->Stop();
  fire.at(0)->Clear();
  MoveX(InBg("bg2/stove"), -7, 0.5f);
  co_await MoveX(InBottom("potTool"), -6, 0.5f);
  MoveLocalX(InBg("bg2/beef"), 0, 0.5f);
  const Ref<UIToolCompleteCheck> check = tool->Get<UIToolCompleteCheck>();
  check->clickTool = true;
  // It is tapped through its drag, which its hover left on but nothing had yet enabled: without this the child
  // could never cut.
  tool->drager()->SetEnabled(true);
  tool->SetDragEnable(true);
  ShowHandClickTip(tool);
  Say({"level5/steak_cut"});
}

Routine MakeSteakPopup::OnToolSpatulaClick(Ref<UIToolCompleteCheck> check) {
  const Ref<CollisionTriggerTool> spatula = check->Get<CollisionTriggerTool>();
  HideHandClickTip();
  spatula->drager()->SetEnabled(false);
  PlaySound("Sounds/LV1/slice");
  co_await ShakeRotation(spatula, {.strength = {0, 0, 8}}, 1);

  spatula->node()->Child(0)->SetActive(false);
  const Ref<Node> away = spatula->node();
  MoveX(away, -7, 0.5f).OnSettled(away, [away] { away->SetActive(false); });
  for (const char* slot : {"vanilla", "roast_beef"}) animBeef->GetSlot(slot)->SetDisplayIndex(0);
  OnGoodffMusic();
  React(animTavi);
  PlayVo(109);
  ShowBar();
}

// The two bars: toppings, then plates

void MakeSteakPopup::ShowBar() {
  bottom->SetLocalScale(0);
  // At its full size: each icon 112 pixels across, for small fingers.
  Choice::SlideIn(*bar->Get<SecondScrollView>(), {.scale = 1, .content = content.at(curNum_)});
}

void MakeSteakPopup::HideBar() {
  bar->SetLocalScale(0);
  // Reads curNum_, so it must run before OnClickFinish raises it, or the wrong content would be
  // hidden.
  content.at(curNum_)->SetActive(false);
}

Routine MakeSteakPopup::Grow(Ref<Node> display) {
  // Read before shrinking, since this is the size to grow back to. A second call during the growth
  // would read a size part way, which the block layer held by OnChangeDish prevents.
  const Vec3 size = display->LocalScale();
  display->SetLocalScale(0.015f);
  co_await Scale(display, size, 0.3f);
}

Routine MakeSteakPopup::OnChangeDish(Ref<Node> icon) {
  // An icon losing its choice also calls this and is ignored; an icon without a Toggle counts as
  // chosen.
  if (const Ref<Toggle> toggle = icon->Get<Toggle>(); toggle && !toggle->IsOn()) co_return;
  const BlockLayer::Hold blocker;
  closeBtn->SetActive(true);
  OnGoodffMusic();
  PlayAt(par.at(kChosen), icon);
  PlayMagicLoop();
  React(animTavi);
  const std::array slots{"decoration1", "decoration2", "decoration3"};
  // Index -1 empties a slot. All three are emptied first, because a whole dish fills three and a
  // single topping one, so old toppings would stay behind.
  for (const char* slot : slots) animBeef->GetSlot(slot)->SetDisplayIndex(-1);
  const int d = NumberOf(icon) - 1;
  // kDish is compared with d, so it lists zero-based numbers: "dish_4" is looked up as 3. Such a
  // dish fills the three slots one after another, any other just the first.
  const bool wholeDish = std::ranges::find(kDish, d) != kDish.end();
  for (const char* slot : slots) {
    const Ref<Bone2D::Slot> place = animBeef->GetSlot(slot);
    place->SetDisplayIndex(d);
    co_await Grow(place->node()->Child(d));
    if (!wholeDish) break;
  }
  ShowHandClickTip(closeBtn);
  QueueVo("level5/steak_tick");
}

void MakeSteakPopup::OnChangePlate(Ref<Node> icon) {
  if (const Ref<Toggle> toggle = icon->Get<Toggle>(); toggle && !toggle->IsOn()) return;
  closeBtn->SetActive(true);
  OnGoodffMusic();
  PlayAt(par.at(kChosen), icon);
  PlayMagicLoop();
  animBeef->GetSlot("plate")->SetDisplayIndex(NumberOf(icon) - 1);
  React(animTavi);
  ShowHandClickTip(closeBtn);
  QueueVo("level5/steak_tick");
}

void MakeSteakPopup::OnClickFinish() {
  HideHandClickTip();
  PlaySound("UI/button");
  // Hidden until something on the next bar has been chosen, when the change handler shows it
  // again.
  closeBtn->SetActive(false);
  HideBar();
  // The old value is tested: 0 goes on to ShowBar with the plates at index 1, while 1 ends the
  // game.
  if (curNum_++ == 1) {
    React(animTavi);  // Supper is served.
    DelayFinish();
    return;
  }
  ShowBar();
  PlayVo("109-1");
}

}  // namespace tavi::Level5
