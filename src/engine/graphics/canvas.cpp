/*
 * Keeps a canvas at a chosen distance from the main camera, and gives a canvas built from scene
 * data the screen's size.
 */
#include "engine/graphics/canvas.h"

#include "engine/graphics/camera.h"
#include "engine/scene/describe.h"
#include "engine/scene/node_build.h"

namespace tavi {

TAVI_COMPONENT(Canvas, Sorted) {
  TAVI_FIELDS(overrideSorting);
  type.Prepare<&Self::Prepare>();
}

float Canvas::PlaneDistance() const { return Camera::Main()->WorldToScreen(node()->Position()).z; }

void Canvas::SetPlaneDistance(float distance) {
  node()->SetLocalPosition(node()->LocalPosition() + Vec3(0, 0, distance - PlaneDistance()));
}

void Canvas::Prepare(NodeBuild& build) {
  // Once the flag is set, a canvas prepared with it keeps its own size and scale.
  if (build.onCanvas) return;
  build.onCanvas = true;
  build.node.SetSize({kScreenWidth, kScreenHeight});
  build.node.SetLocalScale(1 / kPixelsPerUnit);
}

}  // namespace tavi
