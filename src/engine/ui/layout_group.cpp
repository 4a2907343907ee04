/*
 * Places the active children of a node in a row or column. Apply first compares them with the
 * rectangles and settings kept from the last Arrange and does nothing if they match, so a settled
 * group reports no change to the layout pass. Axis 0 is horizontal and 1 vertical.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(LayoutGroup, Component) { TAVI_FIELDS(spacing, padding, alignment); }
TAVI_COMPONENT(HorizontalLayoutGroup, LayoutGroup) {}
TAVI_COMPONENT(VerticalLayoutGroup, LayoutGroup) {}

Vec2 LayoutGroup::PreferredSize() const {
  return LineSize() + Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

bool LayoutGroup::Apply() {
  if (IsArranged()) return false;
  Arrange();
  return true;
}

bool LayoutGroup::IsArranged() const {
  auto item = arranged_.begin();
  for (const auto& child : node()->ChildList()) {
    if (!child->IsActiveSelf()) continue;
    // An added, removed, reordered, moved or resized child shows up as a mismatch here or as an
    // item left over at the end.
    if (item == arranged_.end() || item->node.Get() != child.get() || item->rect != child->LocalRect()) return false;
    ++item;
  }
  return item == arranged_.end() && arrangedWith_ == PresentSettings();
}

Vec2 LayoutGroup::LineSize() const {
  Vec2 size;
  float gap = 0;
  for (const auto& child : node()->ChildList()) {
    if (!child->IsActiveSelf()) continue;
    // The gap is 0 for the first child and spacing from then on: three children of 10 with a
    // spacing of 5 make 40.
    size[axis_] += std::exchange(gap, spacing) + child->Size()[axis_];
    size[1 - axis_] = std::max(size[1 - axis_], child->Size()[1 - axis_]);
  }
  return size;
}

void LayoutGroup::Arrange() {
  const Node& group = *node();
  const Rect inner = Rect::Between(group.LocalRect().Min() + Vec2(padding.left, padding.bottom),
                                   group.LocalRect().Max() - Vec2(padding.right, padding.top));
  const auto alignedCorner = [&](Vec2 size) { return inner.Min() + (inner.Size() - size) * Fractions(alignment); };
  const Vec2 line = LineSize();

  arrangedWith_ = PresentSettings();
  arranged_.clear();
  float along = 0;
  for (const auto& child : group.ChildList()) {
    if (!child->IsActiveSelf()) continue;
    const Vec2 size = child->Size();
    Vec2 corner = alignedCorner(size);
    // The line is aligned as a whole, each child on its own across it. As y points up, a column
    // fills from the top: in that line of 40, the children start at 30, 15 and 0.
    corner[axis_] = alignedCorner(line)[axis_] + (axis_ == 0 ? along : line.y - along - size.y);
    along += size[axis_] + spacing;

    child->SetAnchors(group.Pivot(), group.Pivot());
    // Puts back the size read before the anchors changed, since a size may depend on them.
    child->SetSize(size);
    child->SetAnchoredPosition(corner + size * child->Pivot());
    // Read back from the node, so that IsArranged compares like with like, rounding included.
    arranged_.push_back({child.get(), child->LocalRect()});
  }
}

}  // namespace tavi
