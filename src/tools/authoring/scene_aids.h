#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "tools/drag/collision_trigger_tool.h"

/// Aids for building scenes. Set one of their switches: in the next frame it is acted on, cleared and logged.
namespace tavi {

/// Puts a new model in an old one's place, and moves the colliders over to the nodes of the same paths.
class TargetColliderTransfer final : public Component {
 public:
  Ref<Node> source, target;
  bool start = false;

 private:
  void Begin() override { node()->name = "[TargetColliderTransfer]"; }
  void Tick() override;
  void Transfer(Ref<Node> collider) const;
};

/// Lists the scene's collision tools, and gives the listed ones the pick-up sound, with no loop and no voice.
class ToolSoundChecker final : public Component {
 public:
  bool startCheck = false, applyData = false;
  std::string toolPickSound = "UI/tools_picked";
  std::vector<Ref<CollisionTriggerTool>> tools;

 private:
  void Begin() override { node()->name = "[ToolSoundChecker]"; }
  void Tick() override;
  void ListTools();
  void Apply();
};

/// Lists the scene's tools and colliders, and gives each tool the colliders whose names contain its entry of
/// `toolTargetNames`, with their arrows as its tips.
class ToolTargetSetting final : public Component {
 public:
  bool startCheck = false, startSetupToolsTarget = false;
  std::vector<Ref<Node>> tools, targets;
  std::vector<std::string> toolTargetNames;
  /// The colliders' names, and how often each is repeated.
  std::vector<std::string> checkedToolTargetNames;
  std::map<std::string, int> toolTarget;

 private:
  void Begin() override { node()->name = "[ToolTargetSetting]"; }
  void Tick() override;
  void ListScene();
  void SetUpTools();
  void GiveTargets(CollisionTriggerTool& tool, const std::string& name) const;
};

/// Finds the canvas's "ButtonAll".
class TestTool final : public Component {
 public:
  Ref<Button> btnAllDone;

 private:
  void Begin() override;
};

}  // namespace tavi
