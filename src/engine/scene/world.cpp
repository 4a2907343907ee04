/*
 * Takes components through their steps and destroys nodes in stages. Nodes are condemned with all
 * below them, last steps run, references expire, and the objects move to remains_, which keeps
 * their memory until Sweep. Destroying calls may nest, because a last step can destroy more;
 * lastStepsRunning_ then holds back the removal of nodes until the outermost call is through.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/world_local.h"
#include "engine/scene/timers.h"

namespace tavi {
namespace {
World* current = nullptr;
}

World::World() : root_(new Node("")), workshop_(new Node("")) {
  if (current) throw std::logic_error("there is already a world");
  current = this;
  // The workshop is not made active, which is what keeps the nodes built under it asleep.
  root_->active_ = true;
}

World::~World() {
  // A last step may still make nodes, such as a singleton that it uses. Those get one more round.
  DestroyNodes(root_->Children());
  DestroyNodes(root_->Children());
  Sweep();
  ExpireAll(*root_);
  root_->children_.clear();
  workshop_->children_.clear();
  detail::ResetWorldLocals();
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("there is no world");
  return *current;
}

void World::BeginPending() {
  // By index: a Begin may bring more components to life.
  for (std::size_t i = 0; i < awaitingBegin_.size(); ++i) {
    if (Component* component = awaitingBegin_[i].Get()) component->MakeReady();
  }
  awaitingBegin_.clear();
}

void World::TickAll(void (Component::*tick)()) {
  // The count is taken once, so components created during the pass wait for the next one. Indices
  // are used because the list may grow meanwhile.
  for (std::size_t i = 0, count = created_.size(); i < count; ++i) {
    // The pointer is still good for a component destroyed in this step: its memory is held in
    // remains_, and its entry here goes in Sweep before that is freed.
    Component& component = *created_[i];
    if (component.live_ && component.begun_) component.RunStep(tick);
  }
}

void World::Sweep() {
  // Last steps may put more on the list, so it is taken whole, again and again, until it stays
  // empty.
  while (!doomed_.empty()) {
    for (const Ref<Object> object : std::exchange(doomed_, {})) {
      DestroyNow(object.As<Node>());
      DestroyComponentNow(object.As<Component>());
    }
  }
  if (remains_.empty()) return;
  // Must come before remains_ is cleared, as the test for expiry looks at the components
  // themselves.
  std::erase_if(created_, [](const Component* component) { return !Ref<const Component>(component); });
  remains_.clear();
}

void World::Adopt(Node& holder, Node& parent) {
  std::vector<Ref<Component>> woken;
  for (const Ref<Node> child : holder.Children()) {
    child->MoveUnder(parent);
    child->SpreadActivity(woken);
  }
  // Wakes them after the last child has moved, so a component that wakes finds its siblings
  // already in place.
  Node::ApplyActivity(woken);
}

void World::ClearScene() {
  std::vector<Ref<Node>> nodes = root_->Children();
  std::erase_if(nodes, [](Ref<Node> node) { return node->keptAcrossScenes_; });
  DestroyNodes(nodes);
}

void World::DestroyNodes(const std::vector<Ref<Node>>& nodes) {
  std::vector<Component*> components;
  for (const Ref<Node> node : nodes) {
    if (!node || node->dying_) continue;
    condemned_.push_back(node);
    Condemn(*node, components);
  }
  RunLastSteps(components);
  RemoveCondemned();
}

void World::DestroyOne(Component& component) {
  // A component that is already being destroyed, alone or with its node, is left to the call that
  // began it.
  if (std::exchange(component.dying_, true)) return;
  RunLastSteps({&component});
  component.Expire();
  auto& siblings = component.node_->components_;
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  // Kept rather than freed, since one of the component's own methods may have asked for this.
  remains_.push_back(std::move(*place));
  siblings.erase(place);
  RemoveCondemned();
}

void World::RemoveCondemned() {
  // A last step may destroy more. Nothing goes until the outermost of them is through.
  if (lastStepsRunning_ > 0) return;
  // By index, as the last steps of latecomers may condemn more nodes, which this same loop then
  // reaches.
  for (std::size_t i = 0; i < condemned_.size(); ++i) {
    Node* node = condemned_[i].Get();
    // Already gone with a node above it that was removed earlier in the loop.
    if (!node) continue;
    std::vector<Component*> latecomers;
    // Marks again, to collect components and children that were added while the last steps ran.
    // Those marked before are not collected twice.
    Condemn(*node, latecomers);
    RunLastSteps(latecomers);
    ExpireAll(*node);
    remains_.push_back(node->Detach());
  }
  condemned_.clear();
}

void World::Condemn(Node& node, std::vector<Component*>& components) {
  node.dying_ = true;
  for (const auto& component : node.components_) {
    if (!std::exchange(component->dying_, true)) components.push_back(component.get());
  }
  for (const auto& child : node.children_) Condemn(*child, components);
}

void World::RunLastSteps(const std::vector<Component*>& components) {
  ++lastStepsRunning_;
  // A loop of its own, so that all of them have stopped before the first Destroyed step runs.
  for (Component* component : components) {
    component->StopAllRoutines();
    component->SyncLiveness();
  }
  for (Component* component : components) {
    // A component still at stage New gets no Destroyed step.
    if (component->stage_ != Component::Stage::New) component->RunStep(&Component::Destroyed);
  }
  --lastStepsRunning_;
}

void World::ExpireAll(Node& node) {
  node.active_ = false;
  node.Expire();
  for (const auto& component : node.components_) component->Expire();
  for (const auto& child : node.children_) ExpireAll(*child);
}

void Destroy(Ref<Node> node, float delay) {
  // The node is also the callback's owner. After the delay this calls itself without one and takes
  // the path below.
  if (delay > 0) return CallLater(delay, {node, [node] { Destroy(node); }});
  World::Current().DestroyAtEndOfFrame(node);
}

void DestroyNow(Ref<Node> node) {
  if (node) World::Current().DestroyNodes({node});
}

void DestroyComponent(Ref<Component> component) { World::Current().DestroyAtEndOfFrame(component); }

void DestroyComponentNow(Ref<Component> component) {
  if (component) World::Current().DestroyOne(*component);
}

}  // namespace tavi
