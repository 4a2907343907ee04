/*
 * Carries out scene edits that are asked for by setting a switch. Tick clears the switch as it
 * reads it, so that one setting acts once. In ToolSoundChecker and ToolTargetSetting one switch
 * lists and another applies to what was listed; with both set in a frame, the listing runs first.
 * TargetColliderTransfer does its whole work in one go, and TestTool only looks up a button as it
 * begins.
 */
#include "tools/authoring/scene_aids.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/describe.h"

namespace tavi {
namespace {

// The most names that a path takes, counted upwards from the collider.
constexpr int kLongestPath = 5;

template <class T>
std::vector<Ref<Node>> NodesWith() {
  const std::vector<Ref<T>> components = Node::Root().AllInChildren<T>();
  return {components.begin(), components.end()};
}

}  // namespace

TAVI_COMPONENT(TargetColliderTransfer, Component) { TAVI_FIELDS(source, target, start); }

void TargetColliderTransfer::Tick() {
  // The switch is cleared even when a node is missing, so filling that in later starts nothing by
  // itself.
  if (!std::exchange(start, false) || !source || !target) return;
  // The parent comes first, as local scale and angles mean the same only under the same parent.
  target->SetParent(source->Parent());
  target->SetPosition(source->Position());
  target->SetLocalScale(source->LocalScale());
  target->SetLocalAngles(source->LocalAngles());
  source->name += "_old";
  // The list is complete before the first collider moves, so changing parents does not disturb the
  // loop.
  for (const Ref<Collider> collider : source->AllInChildren<Collider>()) {
    // One on the source itself has no node of its own to move, and one under another has gone with that.
    if (collider->node() != source && collider->node()->IsUnder(source)) Transfer(collider);
  }
}

// Builds the path from the inside out: for a collider under Body/Arm it is first "Arm", then
// "Body/Arm", and stops at the source. A collider directly under the source has an empty path and
// goes to the target itself.
void TargetColliderTransfer::Transfer(Ref<Node> collider) const {
  std::string path;
  Ref<Node> above = collider->Parent();
  for (int taken = 0; above != source && taken < kLongestPath; ++taken, above = above->Parent()) {
    path.insert(0, path.empty() ? above->name : above->name + "/");
  }
  Log::Info(path);
  const Ref<Node> parent = path.empty() ? target : target->Find(path);
  if (!parent) return Log::Info("未找到: " + path);
  collider->SetParent(parent);
  Log::Info("修改成功：" + collider->name);
}

TAVI_COMPONENT(ToolSoundChecker, Component) { TAVI_FIELDS(startCheck, applyData, toolPickSound, tools); }

void ToolSoundChecker::Tick() {
  if (std::exchange(startCheck, false)) ListTools();
  if (std::exchange(applyData, false)) Apply();
}

void ToolSoundChecker::ListTools() {
  tools = Node::Root().AllInChildren<CollisionTriggerTool>();
  Log::Info("有以下工具：");
  for (const Ref<Node> tool : tools) Log::Info("tool name: " + tool->name);
}

void ToolSoundChecker::Apply() {
  if (tools.empty()) return Log::Info("没有工具可以修改的");
  // Takes the list away, so applying again needs a new listing.
  for (const Ref<CollisionTriggerTool> tool : std::exchange(tools, {})) {
    if (!tool) continue;
    tool->dragingToolSoundPath.clear();
    tool->startDragSoundPath = toolPickSound;
    tool->startDragVoice = {};
  }
  Log::Info("修改完成");
}

TAVI_COMPONENT(ToolTargetSetting, Component) {
  TAVI_FIELDS(startCheck, startSetupToolsTarget, tools, targets, toolTargetNames);
}

void ToolTargetSetting::Tick() {
  if (std::exchange(startCheck, false)) ListScene();
  if (std::exchange(startSetupToolsTarget, false)) SetUpTools();
}

void ToolTargetSetting::ListScene() {
  tools = NodesWith<CanvasDrag>();
  // Makes one blank entry for each tool. Names already there are kept, even if the number of tools
  // has changed.
  if (toolTargetNames.empty()) toolTargetNames.resize(tools.size());
  targets = NodesWith<Collider>();
  toolTarget.clear();
  checkedToolTargetNames.clear();
  for (const Ref<Node> target : targets) {
    // Counts repeats, not occurrences: the names A, B, A leave A at 1 and B at 0, with A and B
    // each noted once.
    const auto [entry, isNew] = toolTarget.try_emplace(target->name, 0);
    if (isNew) {
      checkedToolTargetNames.push_back(target->name);
    } else {
      ++entry->second;
    }
  }
}

void ToolTargetSetting::SetUpTools() {
  // Tools and names belong together by index; what the longer list has beyond the shorter is left
  // alone.
  for (std::size_t i = 0; i < std::min(tools.size(), toolTargetNames.size()); ++i) {
    const Ref<CollisionTriggerTool> tool = tools[i] ? tools[i]->Get<CollisionTriggerTool>() : nullptr;
    // An empty entry means "leave this tool as it is". As a search word it would match every
    // target.
    if (tool && !toolTargetNames[i].empty()) GiveTargets(*tool, toolTargetNames[i]);
  }
  Log::Info("Target设置完成!");
}

void ToolTargetSetting::GiveTargets(CollisionTriggerTool& tool, const std::string& name) const {
  // Cleared first, so that a second run does not add the same colliders again.
  tool.ClearAllTargets();
  for (const Ref<Node> target : targets) {
    // Part of a name is enough: "Leaf" takes both "Leaf1" and "GreenLeaf".
    if (target && target->name.find(name) != std::string::npos) {
      tool.AddCollider(target->Get<Collider>(), target->Find("Arrow"));
    }
  }
}

TAVI_COMPONENT(TestTool, Component) {}

void TestTool::Begin() {
  const Ref<Node> canvas = Node::FindByName("Canvas");
  // The button stays null when either node is missing.
  if (const Ref<Node> button = canvas ? canvas->Find("ButtonAll") : nullptr) btnAllDone = button->Get<Button>();
}

}  // namespace tavi
