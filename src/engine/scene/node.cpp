// A node's place in the tree, its activity and its components.

#include "engine/scene/node.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/type_info.h"
#include "engine/scene/world.h"

namespace tavi {
namespace {

// Looks at a child, then at all below it, before the next sibling. A switched-off child is passed
// over with its whole subtree, and `under` itself is not tested.
Node* FindActive(const Node& under, std::string Node::* label, std::string_view wanted) {
  for (const auto& child : under.ChildList()) {
    if (!child->IsActive()) continue;
    if ((*child).*label == wanted) return child.get();
    if (Node* found = FindActive(*child, label, wanted)) return found;
  }
  return nullptr;
}

}  // namespace

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Node::~Node() = default;

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  Node& holder = parent ? *parent : Root();
  Node& node = *holder.children_.emplace_back(new Node(std::move(name)));
  node.parent_ = &holder;
  // A new node's own switch is on, so its activity is just its parent's. It has no components yet,
  // so no steps are due.
  node.active_ = holder.active_;
  return &node;
}

Ref<Node> Node::FindByName(std::string_view name) { return FindActive(Root(), &Node::name, name); }

Ref<Node> Node::FindByTag(std::string_view tag) { return FindActive(Root(), &Node::tag, tag); }

Node& Node::Root() { return World::Current().Root(); }

// A parent with an empty name cuts the path off: a node "Bar" under a nameless node under "Canvas"
// gives "Bar".
std::string Node::Path() const { return Parent() && !parent_->name.empty() ? parent_->Path() + "/" + name : name; }

void Node::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActivity();
}

void Node::RefreshActivity() {
  std::vector<Ref<Component>> affected;
  SpreadActivity(affected);
  ApplyActivity(affected);
}

// Works in three passes over the whole list, so that routines are stopped and due Created steps
// have run on all components before the first one changes its liveness. A component destroyed on
// the way leaves an empty Ref, hence the test in each pass.
void Node::ApplyActivity(const std::vector<Ref<Component>>& affected) {
  // Any of these steps may switch or destroy the others, so each looks at the state it finds.
  for (const Ref<Component> component : affected) {
    if (component && !component->node_->active_) component->StopAllRoutines();
  }
  for (const Ref<Component> component : affected) {
    if (component) component->CreateIfDue();
  }
  for (const Ref<Component> component : affected) {
    if (component) component->SyncLiveness();
  }
}

// Only updates the flags and gathers components, calling no game code, so the tree cannot change
// during the walk. A subtree whose top keeps its activity is left out, such as a child that is
// itself switched off when its parent is switched on.
void Node::SpreadActivity(std::vector<Ref<Component>>& affected) {
  const bool active = activeSelf_ && parent_ && parent_->active_;
  if (active == active_) return;
  active_ = active;
  for (const auto& component : components_) affected.emplace_back(component.get());
  for (const auto& child : children_) child->SpreadActivity(affected);
}

// The root is the one that has no parent itself, so a node right under it reports none.
Ref<Node> Node::Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

void Node::SetParent(Ref<Node> parent, Keep keep) {
  Node& holder = parent ? *parent : Root();
  if (&holder == parent_ || dying_) return;
  // Without this check a node could end up owning its own ancestor. It also catches a node given
  // itself as parent.
  if (holder.IsUnder(this)) throw std::logic_error(Path() + " cannot be put under itself");

  // Both are copied before the move, since afterwards they would be worked out from the new
  // parent.
  const Vec3 position = Position();
  const Affine oldParent = ParentToWorld();
  MoveUnder(holder);
  // A collapsed parent has no usable inverse, so the conversion is skipped there even for
  // Keep::WorldPose.
  if (keep == Keep::WorldPose && !holder.ToWorld().Collapsed()) {
    // With the old parent at x = 10 and the new one at x = 4, neither turned nor scaled, the
    // product shifts by 6: local x 1 becomes 7 and world x stays 11.
    ConvertPose(holder.ToWorld().Inverse() * oldParent);
    SetPosition(position);
  }
  // Comes last because it may run game code, which should find the node in its final place and
  // pose.
  RefreshActivity();
}

void Node::MoveUnder(Node& holder) {
  // Read while the old parent is still in place, because it is measured from anchors in that
  // parent's rectangle.
  const Vec2 anchoredPosition = AnchoredPosition();
  holder.children_.push_back(Detach());
  parent_ = &holder;
  MarkMoved();
  Reshape(anchoredPosition, LocalRect());
}

// Needs a parent. The caller becomes the owner, and the node has no parent until it is given a new
// one.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  std::exchange(parent_, nullptr)->children_.erase(place);
  return self;
}

bool Node::IsUnder(Ref<Node> ancestor) const {
  return this == ancestor.Get() || (parent_ && parent_->IsUnder(ancestor));
}

Ref<Node> Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
  return children_[index].get();
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

Ref<Node> Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->name == first) {
      // For "Bar/Content" this asks the child "Bar" for "Content". Only the first child with a
      // matching name is followed; a later one of the same name is not tried.
      return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
  }
  return {};
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  const auto from = parent_->children_.begin() + SiblingIndex();
  const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
  // Shifts the nodes in between by one place and keeps their order. Among A B C D, moving A to 2
  // gives B C A D, and moving D to 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

void Node::Attach(std::unique_ptr<Component> component) {
  // The reference is to the component itself, not to its slot in the list, so it holds when a
  // Created step adds more components and the list grows.
  Component& added = *components_.emplace_back(std::move(component));
  added.node_ = this;
  added.nodeRef_ = this;
  added.type_ = TypeInfo::Find(typeid(added));
  added.dying_ = dying_;
  // The node and type must be set by now, as the steps run from here on may use them.
  added.CreateIfDue();
  added.SyncLiveness();
}

void Node::Deliver(std::string_view method, Arguments arguments, Receiver receiver) {
  bool answered = false;
  // Walks a copy of the list, since a called method may add or destroy components. Those destroyed
  // are skipped, and those added are not called.
  for (const Ref<Component> component : GetAll<Component>()) {
    if (component && CallByName(*component, method, arguments)) answered = true;
  }
  if (!answered && receiver == Receiver::Required) {
    Log::Error(fmt::format("{}: no receiver for \"{}\"", Path(), method));
  }
}

}  // namespace tavi
