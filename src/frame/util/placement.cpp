/*
 * Components that fit a node's scale or place to its surroundings. RootScale and
 * Native2DLayerScaler act once, in Begin. Native2dAnchor places its node in Begin and then either
 * once more at the end of that frame or on every LateTick, as `updateAlways` decides.
 */
#include "frame/util/placement.h"

#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(RootScale, Component) {}
TAVI_COMPONENT(Native2DLayerScaler, Component) { TAVI_FIELDS(referenceCanvas); }
TAVI_COMPONENT(Native2dAnchor, Component) {
  TAVI_FIELDS(position, updateAlways, canvas);
  TAVI_METHODS(SetPosition);
}
TAVI_COMPONENT(MoveLight, Component) { TAVI_FIELDS(startPos); }

void RootScale::Begin() {
  const Ref<Node> parent = node()->Parent();
  const Vec3 scale = node()->LocalScale();
  node()->SetParent({});
  // The scale was read before detaching and is set while no parent affects it: a node of scale 2
  // under a parent of 0.5 ends up at 2 in the world.
  node()->SetLocalScale(scale);
  node()->SetParent(parent);
}

void Native2DLayerScaler::Begin() {
  if (referenceCanvas) node()->SetLocalScale(referenceCanvas->LocalScale() * kPixelsPerUnit);
}

void Native2dAnchor::SetPosition() { PlaceAt(Native2dScreenUtil::GetScreenPoint(position)); }

Routine Native2dAnchor::Settle() {
  SetPosition();
  // LateTick does the placing from here on.
  if (updateAlways) co_return;
  co_await EndOfFrame();
  SetPosition();
}

void Native2dAnchor::LateTick() {
  if (!updateAlways) return;
  PlaceAt(canvas ? PointOn(canvas->WorldRect(), position) : Native2dScreenUtil::GetScreenPoint(position));
}

// Only x and y change, so the node keeps its depth.
void Native2dAnchor::PlaceAt(Vec2 point) { node()->SetPosition({point, node()->Position().z}); }

}  // namespace tavi
