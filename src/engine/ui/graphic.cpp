/*
 * Decides whether a graphic takes hits and where. TakesHits looks at switches and handlers up the
 * tree, while Covers tests a world point against HitRect in the node's own units.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/describe.h"
#include "engine/ui/pointer_event.h"

namespace tavi {

// Null in the data leaves the switch unset, which is different from false: TakesHits then decides
// by the nodes above.
static void Read(const Data& data, std::optional<bool>& value, const Node&) {
  value = data.IsNull() ? std::nullopt : std::optional(data.Bool());
}

TAVI_COMPONENT(Graphic, Drawable) { TAVI_FIELDS(hit, hitPadding, minHitSize); }
TAVI_COMPONENT(HitArea, Graphic) {}

bool Graphic::TakesHits() const {
  if (hit) return *hit;
  if (IsBarrier()) return true;
  for (Ref<Node> above = node(); above; above = above->Parent()) {
    bool handles = false;
    for (const auto& component : above->ComponentList()) {
      const auto* graphic = dynamic_cast<const Graphic*>(component.get());
      if (graphic && graphic->hit == false) return false;
      handles |= dynamic_cast<const PointerHandler*>(component.get()) != nullptr;
    }
    // Asked after the whole node has been looked at, so a graphic switched off beats a handler on
    // the same node, whatever their order.
    if (handles) return true;
  }
  return false;
}

Rect Graphic::HitRect() const {
  // A collapsed transform cannot be inverted. The empty rectangle makes Covers stop before it
  // tries.
  if (node()->ToWorld().Collapsed()) return {};
  const Rect rect = node()->LocalRect();
  // Dividing by the world scale keeps the least size constant on the screen: at scale 2 it is half
  // as many node units.
  const Vec2 least = minHitSize / kPixelsPerUnit / node()->WorldScale();
  return Rect::Around(rect.Center(), glm::max(rect.Size(), least) + hitPadding * 2.f);
}

bool Graphic::Covers(Vec2 worldPoint) const {
  const Rect area = HitRect();
  return area.width > 0 && area.height > 0 && area.Contains(node()->ToWorld().Inverse().Point(worldPoint));
}

}  // namespace tavi
