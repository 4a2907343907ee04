// A node's pose and rectangle.

#include <cmath>

#include "engine/scene/node.h"

namespace tavi {
namespace {

// The tolerance is absolute for values up to 1 and relative beyond: 1000 and 1000.005 are near, 0
// and 0.005 are not.
bool Near(float a, float b) { return std::abs(a - b) <= 1e-5f * std::max({1.f, std::abs(a), std::abs(b)}); }

}  // namespace

void Node::SetLocalPosition(Vec3 position) {
  position_ = position;
  MarkMoved();
}

void Node::SetLocalAngles(Vec3 angles) {
  angles_ = {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
  MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  MarkMoved();
}

Vec3 Node::Angles() const {
  const Vec3 sum = parent_ ? parent_->Angles() + angles_ : angles_;
  return {Repeat(sum.x, 360), Repeat(sum.y, 360), Repeat(sum.z, 360)};
}

Vec2 Node::WorldScale() const { return {glm::length(ToWorld().xAxis), glm::length(ToWorld().yAxis)}; }

void Node::SetPosition(Vec3 position) {
  Vec3 local = parent_ ? parent_->WorldToLocal(position) : position;
  // A collapsed parent cannot be inverted, so x and y stay as they were and only z is taken over.
  if (ParentToWorld().Collapsed()) local = {Vec2(position_), local.z};
  SetLocalPosition(local);
}

void Node::SetAngles(Vec3 angles) { SetLocalAngles(parent_ ? angles - parent_->Angles() : angles); }

Affine Node::PoseIn(Ref<Node> ancestor) const {
  // The root's own pose is left out, so with an ancestor that is not above this node the result is
  // relative to the root.
  if (this == ancestor.Get() || !parent_) return {};
  return parent_->PoseIn(ancestor) * Affine::FromPose(position_, angles_, scale_);
}

Vec3 Node::LocalToWorld(Vec3 point) const { return {ToWorld().Point(point), point.z + worldZ_}; }

Vec3 Node::WorldToLocal(Vec3 point) const { return {ToWorld().Inverse().Point(point), point.z - worldZ_}; }

const Affine& Node::ParentToWorld() const {
  static const Affine kIdentity;
  return parent_ ? parent_->ToWorld() : kIdentity;
}

void Node::MarkMoved() {
  // When a node is marked, everything below it is marked already, so the walk can stop here.
  // UpdateWorldPose keeps to this by asking for the parent's pose before it clears its own mark.
  if (std::exchange(moved_, true)) return;
  for (const auto& child : children_) child->MarkMoved();
}

void Node::UpdateWorldPose() const {
  if (angles_ != turnAngles_) {
    turnAngles_ = angles_;
    turn_ = Affine::FromTurn(angles_);
  }
  toWorld_ = ParentToWorld() * Affine::FromPose(position_, turn_, scale_);
  worldZ_ = position_.z + (parent_ ? parent_->worldZ_ : 0);
  moved_ = false;
}

void Node::ConvertPose(const Affine& oldToNewParent) {
  const auto& [xAxis, yAxis, origin] = oldToNewParent;
  // The usual case, kept exact so that a tool can be picked up a thousand times.
  if (Near(xAxis.y, 0) && Near(yAxis.x, 0) && Near(xAxis.x, yAxis.y) && xAxis.x >= 0) {
    // A change that doubles both axes just doubles the scale, and the angles are not touched.
    if (!Near(xAxis.x, 1)) SetLocalScale({Vec2(scale_) * xAxis.x, scale_.z});
    return;
  }
  const Affine tilt = Affine::FromPose({}, {angles_.x, angles_.y, 0}, {1, 1});
  // The x and y angles are kept, so their tilt is divided out and what is left is read as a turn
  // about z and a stretch. Skew fits in neither and is lost.
  const Affine turned = tilt.Inverse() * oldToNewParent * Affine::FromPose({}, angles_, {1, 1});
  if (turned.Collapsed()) return SetLocalScale({0, 0, scale_.z});
  // A mirror goes into the x scale, so the turn is read off the y axis.
  const Vec2 stretch{std::copysign(glm::length(turned.xAxis), turned.Determinant()), glm::length(turned.yAxis)};
  SetLocalAngles({angles_.x, angles_.y, Degrees(std::atan2(-turned.yAxis.x, turned.yAxis.y))});
  SetLocalScale({Vec2(scale_) * stretch, scale_.z});
}

Vec2 Node::AnchorSpan() const { return parent_ ? parent_->size_ * (anchorMax_ - anchorMin_) : Vec2(); }

Vec2 Node::AnchorPoint() const {
  if (!parent_) return {};
  // With a parent 200 wide, its pivot at 0.5 and both anchors at 1, x is 100: the parent's right
  // edge, counted from its pivot.
  return parent_->size_ * (anchorMin_ - parent_->pivot_) + AnchorSpan() * pivot_;
}

void Node::SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

void Node::SetSizeDelta(Vec2 sizeDelta) {
  sizeDelta_ = sizeDelta;
  Reshape(AnchoredPosition(), LocalRect());
}

void Node::SetPivot(Vec2 pivot) {
  // Both are read before the pivot changes, as both depend on it.
  const Vec2 anchoredPosition = AnchoredPosition();
  const Rect oldRect = LocalRect();
  pivot_ = pivot;
  Reshape(anchoredPosition, oldRect);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  const Vec2 anchoredPosition = AnchoredPosition();
  anchorMin_ = min;
  anchorMax_ = max;
  anchored_ = true;
  Reshape(anchoredPosition, LocalRect());
}

void Node::SetAnchoredPosition(Vec2 position) {
  anchored_ = true;
  SetLocalPosition({AnchorPoint() + position, position_.z});
}

// After anything that the rectangle depends on has changed.
void Node::Reshape(Vec2 anchoredPosition, const Rect& oldRect) {
  if (anchored_ && anchoredPosition != AnchoredPosition()) SetAnchoredPosition(anchoredPosition);
  size_ = AnchorSpan() + sizeDelta_;
  if (LocalRect() == oldRect) return;
  for (const auto& child : children_) {
    const Vec2 fraction = child->anchorMin_ + (child->anchorMax_ - child->anchorMin_) * child->pivot_;
    // The parent's size and pivot are new by now, so the child's offset is worked out from the old
    // rectangle. Say the parent grew from 200 to 300 about pivot 0.5 and the child, anchored to
    // the right edge, is at 90: its offset is 90 - 100 = -10, which puts it at 150 - 10 = 140.
    const Vec2 oldAnchorPoint = oldRect.Min() + oldRect.Size() * fraction;
    child->Reshape(Vec2(child->position_) - oldAnchorPoint, child->LocalRect());
  }
}

void Node::CopyStateFrom(const Node& other) {
  name = other.name;
  tag = other.tag;
  layer = other.layer;
  const Rect oldRect = LocalRect();
  anchored_ = other.anchored_;
  anchorMin_ = other.anchorMin_;
  anchorMax_ = other.anchorMax_;
  pivot_ = other.pivot_;
  sizeDelta_ = other.sizeDelta_;
  angles_ = other.angles_;
  scale_ = other.scale_;
  // Also marks the node as moved, which covers the angles and scale written directly above.
  SetLocalPosition(other.position_);
  Reshape(other.AnchoredPosition(), oldRect);
  SetActive(other.activeSelf_);
}

}  // namespace tavi
