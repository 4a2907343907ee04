#pragma once

#include <limits>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace tavi {

/// Nearest z first, then later in the hierarchy first.
using ColliderHits = std::vector<Ref<Collider>>;

/// Queries on the colliders that are on. Points and lengths are in world units.
namespace Physics {

struct Filter {
  LayerMask layers = LayerMask::All();
  /// Only colliders whose world z is within this much of 0.
  float depth = std::numeric_limits<float>::infinity();
};

ColliderHits Overlap(const Shape& shape, const Filter& filter = {});
ColliderHits OverlapPoint(Vec2 point, const Filter& filter = {});
ColliderHits OverlapCircle(Vec2 center, float radius, const Filter& filter = {});
ColliderHits OverlapBox(Vec2 center, Vec2 size, float degrees, const Filter& filter = {});
/// The first hit at a point, or empty.
Ref<Collider> Pick(Vec2 point, const Filter& filter = {});

// The engine's side.

/// Raises the colliders' press and release events.
void SendPointer();
/// Stops bodies at walls, then raises the contact events.
void Step();

}  // namespace Physics
}  // namespace tavi
