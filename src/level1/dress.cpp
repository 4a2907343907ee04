// Step 3: an outfit and then a pacifier, from the second bar.

#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "frame/pages/block_layer.h"
#include "frame/widgets/second_scroll_view.h"
#include "level1/game_view_controller.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace tavi::Level1 {
namespace {

enum IconGroup { kClothes, kPacifiers };

/// Until the second bar is in and its icons have settled.
constexpr float kIconsArrive = 2.2f;

/// The display of `slot` that an icon called "<prefix><n>" stands for, where icon `first` is display 0.
std::optional<int> DisplayFor(const Node& icon, std::string_view prefix, int first, const RigSlot& slot) {
  const std::optional<int> number =
      icon.name.starts_with(prefix) ? ParseNumber<int>(icon.name.substr(prefix.size())) : std::nullopt;
  if (number && slot.Display(*number - first)) return *number - first;
  Log::Error(icon.Path() + " names nothing that the baby can wear");
  return std::nullopt;
}

Ref<Node> TickButton() { return LevelView::UI()->secondBar->Get<SecondScrollView>()->closeBtn; }

}  // namespace

Routine GameViewController::OnToolMouthClick(Ref<UIToolCompleteCheck> step) {
  step->SetTouchEnable(false);
  blackMask->SetActive(true);
  animBaby3->node()->SetActive(true);
  animBaby3->node()->SetLocalScale(0);
  Scale(animBaby3, 1, 0.3f);
  PlayVo(25);
  return OfferIcons(kClothes, "level1/clothes");
}

Routine GameViewController::OfferIcons(int group, std::string line) {
  UI()->ShowSecondBar(group);
  QueueVo(line);
  co_await Seconds(kIconsArrive);
  const bool chosenAlready = TickButton()->IsActiveSelf();
  if (!chosenAlready) ShowHandClickTip(UI()->SecondIcons[group]->node()->Child(0));
}

Routine GameViewController::OnChangeClothes(Ref<Node> icon) {
  const Ref<RigSlot> slot = animBaby3->GetSlot("Babyclothe_0");
  const std::optional<int> outfit = DisplayFor(*icon, "icon_cloth_", 0, *slot);
  if (!outfit) co_return;
  Log::Info(std::to_string(*outfit));

  co_await FlyToBaby(icon, slot->Display(*outfit)->Position() + Vec3(-0.5f, 0.2f, 0));
  for (const Ref<Bone2D::Armature> baby : {animBaby3, animBg2}) {
    baby->ChangeSlotDisplayIndex("Babyclothe_0", *outfit);
    baby->ChangeSlotDisplayIndex("hat", *outfit);
  }
  React(animBaby3, "clothed");
}

Routine GameViewController::OnChangePacifier(Ref<Node> icon) {
  const Ref<RigSlot> slot = animBaby3->GetSlot("Milk_1");
  const std::optional<int> pacifier = DisplayFor(*icon, "icon_naizui_", 1, *slot);
  if (!pacifier) co_return;

  co_await FlyToBaby(icon, slot->Display(*pacifier)->Position());
  for (const Ref<Bone2D::Armature> baby : {animBaby3, animBg2}) baby->ChangeSlotDisplayIndex("Milk_1", *pacifier);
  React(animBaby3, "soothed");
}

Routine GameViewController::FlyToBaby(Ref<Node> icon, Vec3 place) {
  const BlockLayer::Hold blocker;
  HideHandClickTip();
  PlayAward();
  PlayMagicLoop();
  const Ref<Node> copy = UI()->secondBar->Find("temp");
  copy->Get<SpriteRenderer>()->sprite = icon->Find("Icon")->Get<Image>()->GetSprite();
  copy->SetPosition(icon->Position());
  copy->SetActive(true);
  co_await Move(copy, place, 0.5f);

  copy->SetActive(false);
  Celebrate(kItemOn, copy);
  ShowHandClickTip(TickButton());
  if (!std::exchange(tickExplained_, true)) QueueVo("level1/tick");
}

Routine GameViewController::OnClickFinish() {
  BlockLayer::ShowFor(0.5f);
  HideHandClickTip();
  const int group = curstate_++;
  if (group == kClothes) {
    tickExplained_ = false;
    PlayVo(27);
    co_await OfferIcons(kPacifiers, "level1/pacifier");
  } else if (group == kPacifiers) {
    UI()->HideSecondBar(true);
    SetToolDone(tools[kDressStep]);
    PlayVo("f_beautiful");
    co_await CloseDressing(animBaby3->node(), 0.3f);  // So that the bars are not left bright on a dark room.
    React(animBg2, "pleased", "hungry");
  }
}

}  // namespace tavi::Level1
