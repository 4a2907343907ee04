// Choosing from the second bar, as every level's view does it.

#include "engine/ui/layout_group.h"
#include "frame/pages/block_layer.h"
#include "frame/widgets/second_scroll_view.h"
#include "levelframe/ui/choice.h"
#include "levelframe/view/level_view.h"

namespace tavi {
namespace {

Ref<SecondScrollView> SecondBar() {
  const Ref<Node> bar = LevelView::UI()->secondBar;
  return bar ? bar->Get<SecondScrollView>() : nullptr;
}

}  // namespace

Routine LevelView::Choose(int group, std::string line, std::string tickLine) {
  const Ref<SecondScrollView> bar = SecondBar();
  if (!bar) co_return;
  Completion ticked = Choice::Tick(*bar);
  Tween slide = UI()->ShowSecondBar(group);
  QueueVo(line);
  // Stored before the first wait, because an icon can be chosen while the bar is still sliding,
  // and FlyChoice then already needs the line.
  tickLine_ = std::move(tickLine);
  co_await slide;
  // ConnectIcons has the close button pop in on a choice, so a button that is active after the
  // slide means that an icon was chosen and the hint would come too late.
  const bool chosenAlready = bar->closeBtn->IsActiveSelf();
  if (!chosenAlready) ShowHandClickTip(UI()->SecondIcons.at(group)->node()->Child(0));
  co_await ticked;
  BlockLayer::ShowFor(0.5f);
  HideHandClickTip();
}

Routine LevelView::FlyChoice(Ref<Node> icon, Vec3 place, int sparkle) {
  const BlockLayer::Hold blocker;
  HideHandClickTip();
  PlayAward();
  PlayMagicLoop();
  const Ref<Node> copy = UI()->secondBar->Find("temp");
  co_await Choice::Fly(icon, copy, place);
  Celebrate(sparkle, copy);
  if (const Ref<SecondScrollView> bar = SecondBar()) ShowHandClickTip(bar->closeBtn);
  // Emptied as it is queued, so a second choice flies without the line.
  if (!tickLine_.empty()) QueueVo(std::exchange(tickLine_, {}));
}

}  // namespace tavi
