#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/argument.h"
#include "engine/scene/component.h"

namespace tavi {

/// What stays the same when a node gets another parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a call by name that nobody answers is an error.
enum class Receiver { Required, Optional };

/// An object of the scene: a place in the tree, a pose, a rectangle and components.
class Node final : public Object {
 public:
  /// An empty, active node at its parent's origin; without a parent, at the top of the scene.
  static Ref<Node> Create(std::string name, Ref<Node> parent = {});
  /// The first active node of that name or tag, depth first; or empty.
  static Ref<Node> FindByName(std::string_view name);
  static Ref<Node> FindByTag(std::string_view tag);
  /// The invisible node that the scene's top nodes hang from, for walking or searching everything.
  static Node& Root();

  ~Node() override;

  std::string name;
  std::string tag;
  int layer = 0;

  /// "Canvas/Bar/SoapTool".
  std::string Path() const;
  std::string Label() const override { return Path(); }

  // Activity

  /// True when this node and all above it are switched on.
  bool IsActive() const { return active_; }
  bool IsActiveSelf() const { return activeSelf_; }
  void SetActive(bool active);
  /// Lets a top node, with all under it, outlive scene loads.
  void KeepAcrossScenes() { keptAcrossScenes_ = true; }

  // The tree

  /// Empty for a top node.
  Ref<Node> Parent() const;
  /// Makes this the last child of `parent`, or a top node. Giving the present parent does nothing.
  void SetParent(Ref<Node> parent, Keep keep = Keep::WorldPose);
  /// True for `ancestor` itself too.
  bool IsUnder(Ref<Node> ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws when there is no such child.
  Ref<Node> Child(int index) const;
  /// A copy, so the tree may change while it is walked.
  std::vector<Ref<Node>> Children() const;
  /// The node at a path like "Bar/Content", active or not; or empty.
  Ref<Node> Find(std::string_view path) const;
  int SiblingIndex() const;
  /// Clamps the index.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // The pose. World z is the sum of the local ones. Angles are Euler degrees and read back in [0, 360).

  Vec3 LocalPosition() const { return position_; }
  Vec3 LocalAngles() const { return angles_; }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalAngles(Vec3 angles);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return {ToWorld().origin, worldZ_}; }
  Vec3 Angles() const;
  /// The lengths of the node's axes in the world.
  Vec2 WorldScale() const;
  /// Under a parent of scale 0 no x and y can be reached, and they stay.
  void SetPosition(Vec3 position);
  void SetAngles(Vec3 angles);

  const Affine& ToWorld() const {
    if (moved_) UpdateWorldPose();
    return toWorld_;
  }
  /// From its own space to an ancestor's. Unlike a way through the world, it holds while that ancestor is at scale 0.
  Affine PoseIn(Ref<Node> ancestor) const;
  Vec3 LocalToWorld(Vec3 point) const;
  Vec3 WorldToLocal(Vec3 point) const;

  // The rectangle, in local units; empty unless it is given a size. Anchors are fractions of the parent's rectangle,
  // and a node that was given anchors or an anchored position holds on to them when its parent is resized.

  Vec2 Size() const { return size_; }
  Rect LocalRect() const { return Rect::Between(-pivot_ * size_, (1.f - pivot_) * size_); }
  Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }
  Vec2 Pivot() const { return pivot_; }
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  /// How much larger the rectangle is than the space between its anchors.
  Vec2 SizeDelta() const { return sizeDelta_; }
  /// The local position, measured from the anchors.
  Vec2 AnchoredPosition() const { return Vec2(position_) - AnchorPoint(); }
  void SetSize(Vec2 size);
  void SetSizeDelta(Vec2 sizeDelta);
  void SetPivot(Vec2 pivot);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchoredPosition(Vec2 position);

  // Components. Searches go depth first, this node first.

  /// On an active node the component's Created and Enabled steps run inside this call.
  template <class T>
  Ref<T> Add() {
    auto component = std::make_unique<T>();
    const Ref<T> added = component.get();
    Attach(std::move(component));
    return added;
  }
  void Attach(std::unique_ptr<Component> component);

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    Collect(found, false, Search::All);
    return found;
  }
  /// Search::Active passes over switched-off descendants; this node itself is always looked at.
  template <class T>
  Ref<T> InChildren(Search search = Search::Active) const {
    Ref<T> found = Get<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
      if (search == Search::All || (*child)->activeSelf_) found = (*child)->InChildren<T>(search);
    }
    return found;
  }
  template <class T>
  std::vector<Ref<T>> AllInChildren(Search search = Search::Active) const {
    std::vector<Ref<T>> found;
    Collect(found, true, search);
    return found;
  }
  template <class T>
  Ref<T> InParents() const {
    const Ref<T> found = Get<T>();
    return found || !parent_ ? found : parent_->InParents<T>();
  }

  /// Calls the described method of that name on every component here that has one, enabled or not. Of its overloads,
  /// the one that takes the argument is chosen, or else one that takes none.
  void Send(std::string_view method, Receiver receiver = Receiver::Required) { Deliver(method, {}, receiver); }
  void Send(std::string_view method, const Argument& argument, Receiver receiver = Receiver::Required) {
    Deliver(method, {&argument, 1}, receiver);
  }
  /// Those that take fewer arguments are given the first ones.
  void Send(std::string_view method, Arguments arguments, Receiver receiver = Receiver::Required) {
    Deliver(method, arguments, receiver);
  }

  // For the engine's own walks, which call no game code on their way.

  const std::vector<std::unique_ptr<Node>>& ChildList() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& ComponentList() const { return components_; }
  /// Gives this node the other's name, tag, layer, switch, local pose and rectangle.
  void CopyStateFrom(const Node& other);

 private:
  friend class World;
  explicit Node(std::string nodeName);

  template <class T>
  void Collect(std::vector<Ref<T>>& found, bool descend, Search search) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    if (!descend) return;
    for (const auto& child : children_) {
      if (search == Search::All || child->activeSelf_) child->Collect(found, true, search);
    }
  }

  void Deliver(std::string_view method, Arguments arguments, Receiver receiver);
  std::unique_ptr<Node> Detach();
  void MoveUnder(Node& holder);
  void RefreshActivity();
  static void ApplyActivity(const std::vector<Ref<Component>>& affected);
  void SpreadActivity(std::vector<Ref<Component>>& affected);

  const Affine& ParentToWorld() const;
  void MarkMoved();
  void UpdateWorldPose() const;
  void ConvertPose(const Affine& oldToNewParent);

  Vec2 AnchorSpan() const;
  Vec2 AnchorPoint() const;
  void Reshape(Vec2 anchoredPosition, const Rect& oldRect);

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 position_, angles_, scale_{1, 1, 1};
  mutable Affine toWorld_;
  mutable float worldZ_ = 0;
  mutable bool moved_ = true;  // When set, it is set on all descendants too.
  // The turn of `turnAngles_`, kept because most nodes move and scale far more often than they turn.
  mutable Vec3 turnAngles_;
  mutable Affine turn_;

  bool activeSelf_ = true;
  bool active_ = false;
  bool keptAcrossScenes_ = false;
  bool dying_ = false;
  bool anchored_ = false;

  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f}, sizeDelta_, size_;
};

template <class T>
Ref<T> Component::Get() const {
  return node_->Get<T>();
}
template <class T>
Ref<T> Component::InChildren(Search search) const {
  return node_->InChildren<T>(search);
}
template <class T>
std::vector<Ref<T>> Component::AllInChildren(Search search) const {
  return node_->AllInChildren<T>(search);
}
template <class T>
Ref<T> Component::InParents() const {
  return node_->InParents<T>();
}

/// Destroys a node (or a component's node) at the end of this frame, or of the one in which `delay` runs out.
/// An empty Ref is ignored, here and below.
void Destroy(Ref<Node> node, float delay = 0);
void DestroyNow(Ref<Node> node);
/// Destroys one component and leaves its node.
void DestroyComponent(Ref<Component> component);
void DestroyComponentNow(Ref<Component> component);

}  // namespace tavi
