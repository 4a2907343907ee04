#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace tavi {

/// Owns every node and takes the components through their lives. There is one at a time; when it goes, all
/// WorldLocal state goes with it.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& Current();

  Node& Root() { return *root_; }
  /// A parent outside the scene. What is built under it stays asleep until it is given a real one.
  Node& Workshop() { return *workshop_; }

  // The passes of a step. Components run in the order of their creation.
  void BeginPending();
  void FixedTick() { TickAll(&Component::FixedTick); }
  void Tick() { TickAll(&Component::Tick); }
  void LateTick() { TickAll(&Component::LateTick); }
  /// Destroys what is due, and frees all that was destroyed in this step.
  void Sweep();

  /// Moves all of a holder's children under `parent` and wakes them together.
  void Adopt(Node& holder, Node& parent);
  /// Destroys the top nodes that are not kept across scenes.
  void ClearScene();

  void DestroyAtEndOfFrame(Ref<Object> nodeOrComponent) { doomed_.push_back(nodeOrComponent); }
  void DestroyNodes(const std::vector<Ref<Node>>& nodes);
  void DestroyOne(Component& component);

 private:
  friend class Component;

  void Enlist(Component& component) { created_.push_back(&component); }
  void AwaitBegin(Component& component) { awaitingBegin_.emplace_back(&component); }
  void TickAll(void (Component::*tick)());
  static void Condemn(Node& node, std::vector<Component*>& components);
  void RemoveCondemned();
  void RunLastSteps(const std::vector<Component*>& components);
  static void ExpireAll(Node& node);

  std::unique_ptr<Node> root_, workshop_;
  std::vector<Component*> created_;
  std::vector<Ref<Component>> awaitingBegin_;
  std::vector<Ref<Object>> doomed_;
  std::vector<Ref<Node>> condemned_;
  int lastStepsRunning_ = 0;
  std::vector<std::unique_ptr<Object>> remains_;  // Destroyed, but perhaps still on the call stack.
};

}  // namespace tavi
