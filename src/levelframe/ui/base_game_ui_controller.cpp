/*
 * Finds the pieces of a level's canvas and connects them to the current view. Created looks up the
 * nodes, collects the icon groups and the tools, and then starts SetUp, which waits in turn for
 * the page and for its preloading. Tools are wired between those two waits; icon groups are wired
 * last, so that the ones made from the page's configuration are included. The other methods work
 * on the fields filled here, and a piece that was not found stays null.
 */
#include "levelframe/ui/base_game_ui_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/describe.h"
#include "engine/ui/layout_group.h"
#include "levelframe/page/game_page_manager.h"
#include "levelframe/ui/wiring.h"
#include "levelframe/view/base_game_view_controller.h"
#include "tools/drag/canvas_drag.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace tavi {
namespace {

Ref<Node> FindAndHide(std::string_view name) {
  const Ref<Node> button = Node::FindByName(name);
  if (button) {
    // Scale 0 and inactive is the state from which the step buttons pop in; they are offered only
    // while inactive.
    button->SetLocalScale(0);
    button->SetActive(false);
  }
  return button;
}

}  // namespace

TAVI_COMPONENT(BaseGameUIController, Component) {
  TAVI_FIELDS(firstBarStayPosX, secondBarStayPosX, barHidePosX, topButtons);
  TAVI_METHODS(ShowFirstBar, HideFirstBar, HideSecondBar, HideHandTip, HideHandClickTip);
}

TAVI_COMPONENT(GameUIController, BaseGameUIController) {}

void BaseGameUIController::Created() {
  btnPrev = FindAndHide("PrevBtn");
  btnNext = FindAndHide("NextBtn");
  btnShare = Node::FindByName("ShareBtn");
  btnMoregame = Node::FindByName("MoreBtnInGame");
  btnHome = Node::FindByName("HomeBtn");

  handTip = node()->Find("HandUITip");
  handClickTip = node()->Find("HandClickTip");
  firstBar = node()->Find("Left_Anchor/FirstBar");
  secondBar = node()->Find("Left_Anchor/SecondBar");
  if (secondBar) m_SecondContent = secondBar->Find("ScrollBar/Viewport/Content");
  // The order fixes the indices that ShowSecondBar takes: groups on the left come first, then
  // those at the bottom, then the ones CreateDynamicIcons adds.
  secondIconParent = CollectIconGroups("Left_Anchor/SecondIcons");
  secondIconParentBottom = CollectIconGroups("Bottom_Anchor/SecondIcons");
  tools = AllInChildren<CanvasDrag>(Search::All);
  Start(SetUp());
}

Ref<Node> BaseGameUIController::CollectIconGroups(std::string_view path) {
  const Ref<Node> holder = node()->Find(path);
  if (holder) std::ranges::copy(holder->AllInChildren<LayoutGroup>(), std::back_inserter(SecondIcons));
  return holder;
}

Routine BaseGameUIController::SetUp() {
  co_await Until([] { return static_cast<bool>(GamePageManager::gamePageInstance); });
  SetUpAllDragTools();
  // CreateDynamicIcons reads the sprite cache, so it has to wait for the preloading.
  co_await Until([] { return GamePageManager::gamePageInstance->preLoaded(); });
  CreateDynamicIcons();
  co_await EndOfFrame();
  SetupSecondIcons();
}

void BaseGameUIController::SetUpAllDragTools() {
  const Ref<BaseGameViewController> view = GamePageManager::CurrentView();
  if (!view) return;
  for (const Ref<CanvasDrag> tool : tools) {
    const std::string& name = tool->node()->name;
    // Names are the keys, so they must be unique among the tools. A repeated name ends the whole
    // loop, and the tools after it are neither recorded nor wired. A second call would stop at the
    // first tool for the same reason.
    if (!view->allToolsDic.emplace(name, tool).second) return Log::Error("already contains key: " + name);
    if (const Ref<UIToolCompleteCheck> mark = tool->Get<UIToolCompleteCheck>()) view->checkTools.push_back(mark);
    Wiring::ConnectTool(tool, view, handTip);
  }
}

void BaseGameUIController::CreateDynamicIcons() {
  for (const DyIcons::DyIconsConfig& config : GamePageManager::gamePageInstance->dyCreateSecondIconConfig) {
    const Ref<DyIcons> group = DyIcons::CreateIcons(config, *BasePageManager::cachedSprite, secondIconParent);
    SecondIcons.push_back(group->Get<LayoutGroup>());
  }
}

void BaseGameUIController::SetupSecondIcons() {
  const Ref<Node> view = GamePageManager::CurrentView();
  for (const Ref<LayoutGroup> group : SecondIcons) {
    if (!group) continue;
    // Groups are hidden even when there is no view to connect them to.
    group->node()->SetActive(false);
    if (view) Wiring::ConnectIcons(group, view, secondBar);
  }
}

}  // namespace tavi
