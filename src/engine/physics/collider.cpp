/*
 * Works out a collider's world shape from the node's current pose each time it is asked for.
 * WorldShape places the offset, lets the subclass's Place build the shape with its least size, and
 * adds the padding last.
 */
#include "engine/physics/collider.h"

#include "engine/scene/describe.h"
#include "engine/scene/live_list.h"
#include "engine/scene/node_build.h"

namespace tavi {
namespace {

LiveList<Collider> liveColliders;

}  // namespace

TAVI_COMPONENT(Collider, Component) {
  TAVI_FIELDS(offset, padding, minSize, isTrigger, onPress, onRelease, onContactBegin, onContactStay, onContactEnd);
  type.Copied<&Self::drawing>();
  type.Prepare<&Self::FitDrawing>();
}
TAVI_COMPONENT(BoxCollider, Collider) { TAVI_FIELDS(size); }
TAVI_COMPONENT(CircleCollider, Collider) { TAVI_FIELDS(radius); }
TAVI_COMPONENT(PolygonCollider, Collider) { TAVI_FIELDS(points); }

std::vector<Ref<Collider>> Collider::Live() { return liveColliders.All(); }
void Collider::Enabled() { liveColliders.Add(this); }

void Collider::FitDrawing(NodeBuild& build) {
  // On a canvas the picture is the node's rectangle, which may yet be resized.
  if (build.area && !build.onCanvas) drawing.area = *build.area;
  drawing.outline = build.outline;
}

Shape Collider::WorldShape() const {
  const Affine& toWorld = node()->ToWorld();
  // Must come before Place, since BoxShape divides by the node's scale.
  if (toWorld.Collapsed()) return {};
  Shape shape = Place(toWorld * Affine{.origin = offset});
  shape.radius += padding / kPixelsPerUnit;
  return shape;
}

Rect Collider::FittedArea() const { return drawing.area == Rect() ? node()->LocalRect() : drawing.area; }

Shape Collider::BoxShape(Rect area, const Affine& toWorld) const {
  // The transform will scale the box again, so the scale is divided out first: a least width of 1
  // world unit on a node at scale 2 is 0.5 here.
  const Vec2 least = minSize / kPixelsPerUnit / node()->WorldScale();
  return Shape::Box(Rect::Around(area.Center(), glm::max(area.Size(), least)), toWorld);
}

Shape Collider::Grown(Shape shape) const {
  const Rect bounds = shape.Bounds();
  // Halved because a radius widens both sides: 0.4 across with a least of 1 gains 0.3. A shape
  // already wide enough gains nothing.
  shape.radius += glm::max(0.f, minSize / kPixelsPerUnit - glm::min(bounds.width, bounds.height)) / 2;
  return shape;
}

Shape BoxCollider::Place(const Affine& toWorld) const {
  return BoxShape(size == Vec2(0) ? FittedArea() : Rect::Around({}, size), toWorld);
}

Shape CircleCollider::Place(const Affine& toWorld) const {
  const Rect area = radius > 0 ? Rect::Around({}, Vec2(2 * radius)) : FittedArea();
  const Vec2 scale = node()->WorldScale();
  // A single corner with a radius is a circle.
  return Grown({{toWorld.Point(area.Center())}, glm::max(area.width, area.height) / 2 * glm::max(scale.x, scale.y)});
}

Shape PolygonCollider::Place(const Affine& toWorld) const {
  Shape shape{points.empty() ? drawing.outline : points};
  if (shape.corners.empty()) return BoxShape(FittedArea(), toWorld);
  for (Vec2& corner : shape.corners) corner = toWorld.Point(corner);
  return Grown(std::move(shape));
}

}  // namespace tavi
