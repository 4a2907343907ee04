/*
 * Sizes nodes by layout rules: SizeFitter from a Measurable on the same node, AspectFitter from
 * the parent's rectangle. Both go through Resize, whose result tells LayoutRule::ApplyAll whether
 * another pass is needed.
 */
#include "engine/ui/fitters.h"

#include <algorithm>

#include "engine/scene/describe.h"

namespace tavi {
namespace {

// Differences below this count as none; otherwise rounding could keep the layout passes going.
constexpr float kSameSize = 0.01f;

bool Resize(Node& node, Vec2 size) {
  if (glm::distance(node.Size(), size) < kSameSize) return false;
  node.SetSize(size);
  return true;
}

}  // namespace

TAVI_COMPONENT(SizeFitter, Component) { TAVI_FIELDS(width, height); }
TAVI_COMPONENT(AspectFitter, Component) { TAVI_FIELDS(aspectRatio); }

bool SizeFitter::Apply() {
  // The last one wins: a layout group or a text, over the picture behind it.
  const Measurable* content = nullptr;
  for (const auto& component : node()->ComponentList()) {
    if (const auto* measurable = dynamic_cast<const Measurable*>(component.get())) content = measurable;
  }
  if (!content) return false;
  const Vec2 preferred = content->PreferredSize(), present = node()->Size();
  return Resize(*node(), {width ? preferred.x : present.x, height ? preferred.y : present.y});
}

bool AspectFitter::Apply() {
  const Ref<Node> parent = node()->Parent();
  return parent && Resize(*node(), FitInside({aspectRatio, 1}, parent->Size()));
}

Vec2 FitInside(Vec2 shape, Vec2 room) {
  // Written as a negation so that a NaN is caught too. Such a shape has no ratio, and zero would
  // divide below.
  if (!(shape.x > 0 && shape.y > 0)) return room;
  // The tighter side decides: a shape of 2 by 1 in a room of 100 by 80 scales by min(50, 80) and
  // gives 100 by 50.
  return shape * std::min(room.x / shape.x, room.y / shape.y);
}

}  // namespace tavi
