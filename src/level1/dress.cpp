// Step 3: an outfit and then a pacifier, from the second bar.

#include <array>

#include "engine/core/log.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tweens.h"
#include "level1/game_view_controller.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace tavi::Level1 {
namespace {

enum IconGroup { kClothes, kPacifiers };

constexpr std::array kOutfitSlots{"Babyclothe_0", "hat"};

/// The slot's display for choice `number`, where choice `first` is display 0.
std::optional<int> DisplayFor(const Node& icon, int number, int first, const RigSlot& slot) {
  if (slot.Display(number - first)) return number - first;
  Log::Error(icon.Path() + " names nothing that the baby can wear");
  return std::nullopt;
}

}  // namespace

Routine GameViewController::OnToolMouthClick(Ref<UIToolCompleteCheck> step) {
  step->SetTouchEnable(false);
  blackMask->SetActive(true);
  animBaby3->node()->SetActive(true);
  animBaby3->node()->SetLocalScale(0);
  Scale(animBaby3, 1, 0.3f);
  PlayVo(25);  // "Lovely! Tap to pick one!"
  co_await Choose(kClothes, "level1/clothes", "level1/tick");
  PlayVo(27);  // "All done! What's next?"
  co_await Choose(kPacifiers, "level1/pacifier", "level1/tick");

  UI()->HideSecondBar(true);
  SetToolDone(tools[kDressStep]);
  PlayVo("f_beautiful");
  co_await CloseDressing(animBaby3->node(), 0.3f);  // So that the bars are not left bright on a dark room.
  React(animBg2, "pleased", "hungry");
  React(keeperRoom);
}

Routine GameViewController::OnChangeClothes(Ref<Node> icon, int number) {
  const Ref<RigSlot> slot = animBaby3->GetSlot("Babyclothe_0");
  const std::optional<int> outfit = DisplayFor(*icon, number, 0, *slot);
  if (!outfit) co_return;
  Log::Info(std::to_string(*outfit));

  co_await FlyChoice(icon, slot->Display(*outfit)->Position() + Vec3(-0.5f, 0.2f, 0), kItemOn);
  outfit_ = *outfit;
  for (const Ref<Bone2D::Armature> baby : {animBaby3, animBg2}) Dress(*baby);
  React(animBaby3, "clothed");
}

void GameViewController::DressAsChosen(Ref<Bone2D::Armature> baby) const {
  if (StepsDone() > kBathStep || outfit_ > 0) Dress(*baby);
}

void GameViewController::DressFinishStory() {
  if (const Ref<Node> story = finishStory ? finishStory->node()->Find("Story") : Ref<Node>()) {
    Dress(*story->Get<Skeleton>());
  }
}

// As her pose, which a rig goes back to whenever it is switched off.
void GameViewController::Dress(const Rig& baby) const {
  for (const char* slot : kOutfitSlots) baby.GetSlot(slot)->SetSetupDisplayIndex(outfit_);
}

void DressAsChosen(Ref<Bone2D::Armature> baby) {
  if (const Ref<GameViewController> view = LevelView::Current().As<GameViewController>()) view->DressAsChosen(baby);
}

Routine GameViewController::OnChangePacifier(Ref<Node> icon, int number) {
  const Ref<RigSlot> slot = animBaby3->GetSlot("Milk_1");
  const std::optional<int> pacifier = DisplayFor(*icon, number, 1, *slot);
  if (!pacifier) co_return;

  co_await FlyChoice(icon, slot->Display(*pacifier)->Position(), kItemOn);
  for (const Ref<Bone2D::Armature> baby : {animBaby3, animBg2}) baby->ChangeSlotDisplayIndex("Milk_1", *pacifier);
  React(animBaby3, "soothed");
}

}  // namespace tavi::Level1
