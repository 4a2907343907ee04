/*
 * Finds the graphic under a screen point by walking the main view's draw order from the last drawn
 * item to the first. The first canvas graphic that covers the point and passes the modal, mask and
 * filter tests wins.
 */
#include "engine/core/world_local.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_order.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace tavi::Pointer {
namespace {

WorldLocal<DrawOrder> order;

bool IsInsideMasks(const DrawOrder::Scope& scope, Vec2 worldPoint) {
  // A clip without area hides everything, so it is ruled out before the point is compared.
  if (scope.clip.width <= 0 || scope.clip.height <= 0 || !scope.clip.Contains(worldPoint)) return false;
  if (scope.mask < 0) return true;
  const DrawOrder::Item& mask = order->MaskAt(scope.mask);
  // The point is brought into the mask's own space, so a turned mask is tested as it stands. The
  // mask's own scope is tested next, so nested masks must all contain the point.
  return mask.node->LocalRect().Contains(mask.node->ToWorld().Inverse().Point(worldPoint)) &&
         IsInsideMasks(order->ScopeOf(mask), worldPoint);
}

// Filters count from the graphic's node up to the root, and a single refusal is enough.
bool PassesFilters(Ref<Node> node, Vec2 screenPoint) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->ComponentList()) {
      const auto* filter = dynamic_cast<const HitFilter*>(component.get());
      bool accepts = true;
      if (filter && component->IsLive()) {
        Guarded(component.get(), [&] { accepts = filter->AcceptsPointerAt(screenPoint); });
      }
      if (!accepts) return false;
    }
  }
  return true;
}

}  // namespace

Ref<Node> TopHit(Vec2 screenPoint) {
  if (!Input::IsOnScreen(screenPoint)) return {};
  const Vec2 worldPoint = Camera::Main()->ScreenToWorld(screenPoint);
  const Ref<Node> modal = Input::Modal();
  // This refills the order that the mask tests read. A filter that looked for hits would refill it
  // in the middle of the walk below.
  order->Collect(Camera::MainView());
  const std::span<const DrawOrder::Item> items = order->Items();
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    const DrawOrder::Scope& scope = order->ScopeOf(*item);
    const auto* graphic = scope.canvas ? dynamic_cast<const Graphic*>(item->drawable) : nullptr;
    if (!graphic || !graphic->Covers(worldPoint) || (modal && !item->node->IsUnder(modal))) continue;
    // A graphic that fails here does not block the pointer: the search goes on behind it.
    if (graphic->TakesHits() && IsInsideMasks(scope, worldPoint) && PassesFilters(graphic->node(), screenPoint)) {
      return graphic->node();
    }
  }
  return {};
}

}  // namespace tavi::Pointer
