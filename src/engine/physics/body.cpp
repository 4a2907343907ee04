/*
 * Holds moving bodies out of walls after other code has set their positions. Each pass over the
 * live bodies compares a collider's present centre with the one left by the last pass, walks a
 * circle between them and shifts the node by whatever the walls pushed back.
 */
#include "engine/physics/body.h"

#include "engine/scene/describe.h"
#include "engine/scene/live_list.h"

namespace tavi {
namespace {

constexpr float kLeastRadius = 0.01f;

LiveList<Body> liveBodies;

/// In strides shorter than the radius, so that no wall is thin enough to step through.
Vec2 Slide(Vec2 center, Vec2 move, float radius, const std::vector<Shape>& walls) {
  // A stride stays below half the radius: a move of 0.9 with radius 0.5 takes 4. Even no move
  // takes one, which pushes the circle out of a wall it stands in.
  const int strides = 1 + static_cast<int>(glm::length(move) / (radius / 2));
  for (int i = 0; i < strides; ++i) {
    center += move / static_cast<float>(strides);
    for (const Shape& wall : walls) center += wall.PushOut(center, radius);
  }
  return center;
}

}  // namespace

TAVI_COMPONENT(Body, Component) { TAVI_FIELDS(walls); }

void Body::Enabled() {
  liveBodies.Add(this);
  lastCenter_.reset();
}

void Body::StopAllAtWalls() {
  liveBodies.ForEach([](Body& body) { body.StopAtWalls(); });
}

void Body::StopAtWalls() {
  const Ref<Collider> own = Get<Collider>();
  const Rect bounds = own && own->IsLive() ? own->Bounds() : Rect();
  const float radius = glm::min(bounds.width, bounds.height) / 2;
  // Slide divides by the radius. A missing or disabled collider ends here too, and the next pass
  // starts afresh.
  if (radius < kLeastRadius) return lastCenter_.reset();

  const Vec2 wanted = bounds.Center();
  const Vec2 from = lastCenter_ && glm::distance(*lastCenter_, wanted) <= kLongestStride ? *lastCenter_ : wanted;
  lastCenter_ = Slide(from, wanted - from, radius, Walls());
  // Only the difference is applied, because the collider's centre need not be the node's position.
  node()->SetPosition(node()->Position() + Vec3(*lastCenter_ - wanted, 0));
}

std::vector<Shape> Body::Walls() const {
  std::vector<Shape> found;
  for (const Ref<Collider> collider : Collider::Live()) {
    const Ref<Node> owner = collider->node();
    if (!collider->isTrigger && walls.Has(owner->layer) && !owner->IsUnder(node())) {
      found.push_back(collider->WorldShape());
    }
  }
  return found;
}

}  // namespace tavi
