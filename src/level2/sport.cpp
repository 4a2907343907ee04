// Step 2: running clothes from the second bar, the hair game, a head band and shoes, and the second passage.

#include "frame/pages/block_layer.h"
#include "frame/util/skeleton_anim_extensions.h"
#include "level2/game_view_controller.h"
#include "levelframe/minigame/mini_game.h"
#include "levelframe/story/level_story.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi::Level2 {
namespace {

namespace Skeletons = GameUtils::SkeletonAnimExtensions;

enum SportClip { kWalkIn, kStand, kStretch };
/// The outfits of the second bar, numbered from 1; in "Mtrousers1" outfit n's shorts are display n - 1.
constexpr int kOutfits = 6;
// Her clips are waited out by their lengths: an answer to the child may take a clip's place before its end, and the
// step must go on all the same.

int DisplayNamed(const Bone2D::Armature& rig, std::string_view slot, const std::string& name) {
  return std::max(rig.GetSlot(slot)->FindDisplay(name), 0);
}

}  // namespace

Routine GameViewController::OnToolSportClick(Ref<UIToolCompleteCheck> step) {
  HideHandClickTip();
  if (animTaviSports->GetSlot("Mbody0")->DisplayIndex() != 0) {
    MiniGame::ShowForStep("MakeHairPopup", tools[kSportStep], &GameViewController::OnEndOfHair);
    co_return;
  }
  step->SetTouchEnable(false);
  PlayTool("magic_12");
  const Ref<Node> eating = bg->Find("tool1/taviEat_anim");
  co_await Scale(eating, 2, 0.3f);

  eating->SetActive(false);
  const Ref<Node> tavi = animTaviSports->node();
  const Vec3 size = tavi->LocalScale();
  tavi->SetActive(true);
  tavi->SetLocalScale(size * 2.f);
  co_await Scale(tavi, size, 0.3f);

  PlayTool("walk", 0.3f);
  animTaviSports->PlayAnimationByIndex(kWalkIn);
  co_await Seconds(animTaviSports->Clips().at(kWalkIn).length);
  animTaviSports->PlayAnimationByIndex(kStand);
  co_await Choose(0, "79", "level2/clothes_done");
  co_await OnClickFinish();
}

// Each choice overwrites the whole outfit, and she can change it as often as she likes.
Routine GameViewController::OnChangeClothes(Ref<Node> icon, int number) {
  co_await FlyChoice(icon, animTaviSports->GetSlot("Mbody0")->node()->Position(), kCostumeChange);
  Dress(number);
  React(animTaviSports, "twirl", "stand");
}

// The three Tavis wear the same outfit, each slot at the same display.
void GameViewController::Dress(int n) {
  outfit = n;
  DressStory(skeAnim1, n);
  const std::string number = std::to_string(n);
  int body = animTaviSports->GetSlot("Mbody0")->FindDisplay("Mbody" + number);
  if (body < 0) body = DisplayNamed(*animTaviSports, "Mbody0", "Mbody" + number + "_2");
  const int feet = DisplayNamed(*animTaviSports, "MfootL0_2", "MfootL" + number + "_1");

  animTaviSports->ChangeSlotDisplayIndex("Mbody0", body);
  animTaviSteam->ChangeSlotDisplayIndex("Mbody0", body);

  for (const char* foot : {"MfootL0_2", "MfootR0_1"}) {
    animTaviSports->ChangeSlotDisplayIndex(foot, feet);
    animTaviSteam->ChangeSlotDisplayIndex(foot, feet + 1);
  }

  animTaviSports->ChangeSlotDisplayIndex("Mbody13_1", n - 13);
  animTaviSteam->ChangeSlotDisplayIndex("Mbody13_1", n - 13);

  for (const Ref<Bone2D::Armature> tavi : {animTaviSports}) {
    tavi->ChangeSlotDisplayIndex("Mtrousers1", n - 1);
    tavi->ChangeSlotDisplayIndex("MlegR0", n);
    tavi->ChangeSlotDisplayIndex("MlegL0", n);
  }
  animTaviSteam->ChangeSlotDisplayIndex("Mtrousers1", n - 1);
  animTaviSteam->ChangeSlotDisplayIndex("MlegR0", n);
  animTaviSteam->ChangeSlotDisplayIndex("MlegL0", n);

  for (const char* sleeve : {"MsleevesL10", "MsleevesR10"}) {
    animTaviSteam->ChangeSlotDisplayIndex(sleeve, n - 10);
    animTaviSports->ChangeSlotDisplayIndex(sleeve, n - 10);
  }
}

// What the close-ups copy: her top, her shorts or skirt, the robe's badge and sleeves, the towel, the hair ties and
// the band.
void GameViewController::DressLikeInTheGarden(Ref<Bone2D::Armature> tavi) const {
  const Ref<Bone2D::Armature> garden = animTaviSteam->node()->IsActive() ? animTaviSteam : animTaviSports;
  for (const char* slot : {"Mbody0", "Mtrousers1", "Mbody13_1", "MsleevesL10", "MsleevesR10", "MTowel", "MHairTies"}) {
    tavi->ChangeSlotDisplayIndex(slot, garden->GetSlot(slot)->DisplayIndex());
  }
  tavi->GetSlot("MBathcap")->color = garden->GetSlot("MBathcap")->color;
}

// A story's Tavi in outfit n, in her running shoes.
void GameViewController::DressStory(Ref<Skeleton> story, int n) {
  const std::string number = std::to_string(n);
  const Ref<RigSlot> top = story->GetSlot("Mbody0");
  int body = top->FindDisplay("Mbody" + number);
  if (body < 0) body = std::max(top->FindDisplay("Mbody" + number + "_2"), 0);
  const int shod = std::max(story->GetSlot("MfootL0_2")->FindDisplay("MfootL" + number + "_1"), 0) + 1;
  Skeletons::ChangeSlotDisplay(story, "Mbody0", body);
  for (const char* foot : {"MfootL0_2", "MfootR0_1"}) Skeletons::ChangeSlotDisplay(story, foot, shod);
  Skeletons::ChangeSlotDisplay(story, "Mbody13_1", n - 13);
  Skeletons::ChangeSlotDisplay(story, "Mtrousers1", n - 1);
  Skeletons::ChangeSlotDisplay(story, "MlegR0", n);
  Skeletons::ChangeSlotDisplay(story, "MlegL0", n);
  for (const char* sleeve : {"MsleevesL10", "MsleevesR10"}) Skeletons::ChangeSlotDisplay(story, sleeve, n - 10);
}

// The evening story's Tavi goes home in the running clothes that she chose, with her ties and her band: the towel is
// off.
void GameViewController::DressForTheEvening() {
  if (outfit > 0) DressStory(skeFinish, outfit);
  Skeletons::ChangeSlotDisplay(skeFinish, "MHairTies", hairTies);
  skeFinish->GetSlot("MBathcap")->color = banded ? Color::White() : Color::Clear();
}

int GameViewController::Shorts() const {
  const int shorts = animTaviSports->GetSlot("Mtrousers1")->DisplayIndex();
  return shorts < kOutfits ? shorts : -1;
}

void DressLikeInTheGarden(Ref<Bone2D::Armature> tavi) {
  if (const Ref<GameViewController> view = LevelView::Current().As<GameViewController>()) {
    view->DressLikeInTheGarden(tavi);
  }
}

void ShowHerShorts(Ref<Bone2D::Armature> rig, std::string_view slot) {
  const Ref<GameViewController> view = LevelView::Current().As<GameViewController>();
  if (const int shorts = view ? view->Shorts() : -1; shorts >= 0) rig->ChangeSlotDisplayIndex(slot, shorts);
}

// The tick: the bar goes, she stretches, and her hair is next.
Routine GameViewController::OnClickFinish() {
  {
    const BlockLayer::Hold blocker;
    HideHandClickTip();
    UI()->HideSecondBar(true);
    PlayVo("f_goodchoice");
    animTaviSports->PlayAnimationByIndex(kStretch);
    co_await Seconds(animTaviSports->Clips().at(kStretch).length);
  }
  animTaviSports->PlayAnimationByIndex(kStand);
  MiniGame::ShowForStep("MakeHairPopup", tools[kSportStep], &GameViewController::OnEndOfHair);
  checkTools[kSportStep]->SetTouchEnable(true);
}

void GameViewController::GoOnHair() { ShowHandClickTip(tools[kSportStep]); }

Routine GameViewController::OnEndOfHair() {
  tools[kSportStep]->SetEnabled(false);
  // She keeps the three bobbles of the hair game, on the grass, at the hut and in the story.
  const int ties = animTaviSports->GetSlot("MHairTies")->FindDisplay("three");
  hairTies = ties;
  animTaviSports->ChangeSlotDisplayIndex("MHairTies", ties);
  animTaviSteam->ChangeSlotDisplayIndex("MHairTies", ties);
  Skeletons::ChangeSlotDisplay(skeAnim1, "MHairTies", ties);
  for (const Ref<Bone2D::Armature> tavi : {animTaviSports, animTaviSteam}) {
    tavi->GetSlot("MBathcap")->color = Color::Clear();
  }
  animTaviSports->PlayAnimation("84");
  co_await Seconds(animTaviSports->data->FindClip("84")->length);
  const Ref<CollisionTriggerTool> band = SceneTool("BandTool");
  ObsDomoveInAndWait(band, {.aim = band->colliders[0], .delay = 0.2f});
  PlayVo(83);
}

Routine GameViewController::OnToolBandHover(Ref<CollisionTriggerTool> band) {
  HideHandTip();
  co_await OnToolMoveHover(band, {});
  // She keeps it on at the steam hut and in the stories that follow.
  for (const Ref<Bone2D::Armature> tavi : {animTaviSports, animTaviSteam}) {
    tavi->GetSlot("MBathcap")->color = Color::White();
  }
  Skeletons::GetSlot(skeAnim1, "MBathcap")->color = Color::White();
  banded = true;
  band->node()->SetActive(false);
  React(animTaviSports, "twirl", "stand");
  PlayVo(84);
  ObsDomoveInAndWait(SceneTool("ShooesTool"), {.aim = bg->Find("shooesTouch"), .delay = 0.2f});
}

Routine GameViewController::OnToolShooesHover(Ref<CollisionTriggerTool> shoes) {
  HideHandTip();
  co_await OnToolMoveHover(shoes, {});
  PlayTool("drop");
  shoes->node()->SetActive(false);
  for (const char* foot : {"MfootR0_1", "MfootL0_2"}) {
    animTaviSports->ChangeSlotDisplayIndex(foot, animTaviSports->GetSlot(foot)->DisplayIndex() + 1);
  }
  React(animTaviSports, "twirl", "stand");
  ShoesTouch()->onClick.Add(this, &GameViewController::OnClickShooes);
  OfferTap(ShoesTouch());
  QueueVo("level2/shoes_tap");
}

Ref<SpriteTouch> GameViewController::ShoesTouch() const { return bg->Find("shooesTouch")->Get<SpriteTouch>(); }

void GameViewController::OnClickShooes() {
  HideHandClickTip();
  MiniGame::ShowForStep("MakeShooesPopup", ShoesTouch(), &GameViewController::EndOfShoes);
}

void GameViewController::EndOfShoes() {
  ShoesTouch()->SetEnabled(false);
  ShowMidStory();
  HideFirstBar();
  Start(TellMidPassage(&GameViewController::EndOfTool2));
  PlayTool("button_on", 1);
  PlayTool("walk", 2);
  PlayTool("run", 5);
  PlayTool("run", 7.5f);
}

void GameViewController::EndOfTool2() {
  ShowFirstBar();
  HideMidStory();
  SetToolDone(tools[kSportStep]);
}

}  // namespace tavi::Level2
