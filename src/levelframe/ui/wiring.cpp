/*
 * Turns the events of tools and icon buttons into calls by name on a view's node, so that a level
 * only has to name its nodes and write the matching handlers. The handler names are put together
 * once, when a node is connected, from its name without the last letters. Relay hangs such a call
 * on an event and logs a required handler that no component of the view has. ConnectTool uses it
 * for whichever components the tool carries; ConnectIcons adds its own listeners, as its handlers
 * take two arguments.
 */
#include "levelframe/ui/wiring.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/type_info.h"
#include "frame/widgets/second_scroll_view.h"
#include "levelframe/ui/choice.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/tool_icon_button.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/foam/foam_clean_tool.h"
#include "tools/foam/foam_tool.h"
#include "tools/paint/paint_tool.h"

namespace tavi::Wiring {
namespace {

constexpr std::string_view kToolSuffix = "Tool";
constexpr std::string_view kGroupSuffix = "Icons";

/// Any suffix of the usual length will do.
std::string Stem(const Node& node, std::string_view suffix) {
  // Cuts by length and never compares the ending: "SoapTool" has 8 characters, less 4 leaves
  // "Soap". A shorter name is logged and used whole, so "Mop" would give "OnToolMopClick".
  if (node.name.size() >= suffix.size()) return node.name.substr(0, node.name.size() - suffix.size());
  Log::Error(node.Path() + ": the name should end in \"" + std::string(suffix) + "\"");
  return node.name;
}

bool HasMethod(const Node& view, std::string_view method) {
  return std::ranges::any_of(view.ComponentList(), [method](const auto& component) {
    return component->Type() && !component->Type()->FindMethods(method).empty();
  });
}

/// Has an event call a method of the view by name. A required one is missed at once, not when a child gets there.
template <class... Args>
void Relay(Event<Args...>& event, Ref<Node> view, std::string method, Owner argument,
           Receiver receiver = Receiver::Required) {
  if (receiver == Receiver::Required && !HasMethod(*view, method)) {
    Log::Error(view->Path() + " lacks the handler " + method);
  }
  // The event's own arguments are dropped; the handler gets `argument`, fixed at connecting. The
  // capture is by value because the call outlives Relay's parameters.
  event.Add(view, [=] { view->Send(method, argument, receiver); });
}

}  // namespace

void ConnectTool(Ref<Node> tool, Ref<Node> view, Ref<Node> handTip) {
  const std::string name = Stem(*tool, kToolSuffix);
  const std::string onTool = "OnTool" + name;
  const Ref<CollisionTriggerTool> trigger = tool->Get<CollisionTriggerTool>();

  if (const Ref<UIToolCompleteCheck> mark = tool->Get<UIToolCompleteCheck>(); mark && mark->clickTool) {
    Relay(mark->OnClickToolClick, view, onTool + "Click", mark);
  }
  if (const Ref<BaseTool> base = tool->Get<BaseTool>()) {
    // A tool without a CollisionTriggerTool sends an empty `trigger` here, which handlers such as
    // LevelView::OnToolsEnd have to allow for.
    Relay(base->onToolStart, view, onTool + "Start", trigger, Receiver::Optional);
    Relay(base->onToolStart, view, "OnToolsStart", trigger, Receiver::Optional);
    Relay(base->onToolEnd, view, onTool + "End", trigger, Receiver::Optional);
    Relay(base->onToolEnd, view, "OnToolsEnd", trigger, Receiver::Optional);
    base->dragHideTip = handTip;
  }
  if (trigger) {
    trigger->startDragSoundPath = "UI/tools_picked";
    // A pen's work is its painting, which it reports when it is done: its hover is there for a view that wants it.
    const Receiver hover = tool->Get<PaintTool>() ? Receiver::Optional : Receiver::Required;
    Relay(trigger->onHoverCollisionsEvt, view, onTool + "Hover", trigger, hover);
    Relay(trigger->onHoverOutCollisionsEvt, view, onTool + "HoverOut", trigger, Receiver::Optional);
    Relay(trigger->onToolMissed, view, "OnToolsMissed", trigger, Receiver::Optional);
  }

  const std::string onComplete = "On" + name + "Complete";
  if (const auto foam = tool->Get<FoamTool>()) Relay(foam->onAddComplete, view, onComplete, foam);
  if (const auto rinse = tool->Get<FoamCleanTool>()) Relay(rinse->onCleanComplete, view, onComplete, rinse);
  if (const auto scribble = tool->Get<CheckedPaintTool>()) Relay(scribble->OnCheckComplete, view, onComplete, scribble);
}

void ConnectIcons(Ref<Node> group, Ref<Node> view, Ref<Node> secondBar) {
  const std::string onChange = "OnChange" + Stem(*group, kGroupSuffix);
  const Ref<SecondScrollView> bar = secondBar ? secondBar->Get<SecondScrollView>() : nullptr;
  for (const Ref<Node> icon : group->Children()) {
    const Ref<ToolIconButton> button = icon->Get<ToolIconButton>();
    if (!button) continue;
    // Clearing first keeps one click from counting twice when the group is connected again. It
    // also drops listeners that were added before.
    button->onClickEvent.Clear();
    if (!HasMethod(*view, onChange)) Log::Error(view->Path() + " lacks the handler " + onChange);
    button->onClickEvent.Add(view, [view, onChange, icon] {
      const std::array<Argument, 2> choice{Owner(icon), Choice::NumberOf(*icon)};
      view->Send(onChange, Arguments(choice));
    });
    // LevelView::Choose takes the close button that this pops in as the sign that an icon has been
    // chosen.
    button->onClickEvent.Add(bar, [bar] { bar->CloseBtnAnimation(); });
  }
}

void SendConfirmed(Ref<Node> group, Ref<Node> view) {
  view->Send("On" + Stem(*group, kGroupSuffix) + "Confirmed", Receiver::Optional);
}

}  // namespace tavi::Wiring
