/*
 * Collects the live colliders that pass a filter and overlap a shape, sorted front to back. The
 * other queries build a shape for Overlap, and Pick takes the first hit of a point query.
 */
#include <algorithm>

#include "engine/physics/physics.h"

namespace tavi::Physics {
namespace {

/// Sibling indices from the top down, which compare as the nodes stand in the hierarchy.
std::vector<int> PlaceInHierarchy(Ref<Node> node) {
  std::vector<int> place;
  for (; node; node = node->Parent()) place.push_back(node->SiblingIndex());
  // The climb gathers the deepest index first, but the topmost must decide first.
  std::ranges::reverse(place);
  return place;
}

bool InFront(Ref<Node> a, Ref<Node> b) {
  const float aZ = a->Position().z, bZ = b->Position().z;
  // A longer place beats its own beginning, so with equal z a child at {0, 2, 1} is in front of
  // its parent at {0, 2}.
  return aZ != bZ ? aZ < bZ : PlaceInHierarchy(a) > PlaceInHierarchy(b);
}

}  // namespace

ColliderHits Overlap(const Shape& shape, const Filter& filter) {
  ColliderHits hits;
  for (const Ref<Collider> collider : Collider::Live()) {
    const Node& node = *collider->node();
    if (!filter.layers.Has(node.layer) || glm::abs(node.Position().z) > filter.depth) continue;
    if (collider->WorldShape().Overlaps(shape)) hits.push_back(collider);
  }
  // Colliders of one node compare equal and keep the order of Collider::Live.
  std::ranges::stable_sort(hits, InFront, [](Ref<Collider> hit) { return hit->node(); });
  return hits;
}

ColliderHits OverlapPoint(Vec2 point, const Filter& filter) { return Overlap({{point}}, filter); }

ColliderHits OverlapCircle(Vec2 center, float radius, const Filter& filter) {
  return Overlap({{center}, radius}, filter);
}

ColliderHits OverlapBox(Vec2 center, Vec2 size, float degrees, const Filter& filter) {
  return Overlap(Shape::Box(Rect::Around({}, size), Affine::FromPose(center, {0, 0, degrees}, {1, 1})), filter);
}

Ref<Collider> Pick(Vec2 point, const Filter& filter) {
  const ColliderHits hits = OverlapPoint(point, filter);
  return hits.empty() ? Ref<Collider>() : hits.front();
}

}  // namespace tavi::Physics
