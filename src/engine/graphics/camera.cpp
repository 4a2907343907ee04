/*
 * Works out which part of the world a camera shows and converts points between world and screen.
 * The main camera is found by its tag and remembered; Main creates one when there is none, while
 * MainView falls back on default settings. The views all come from ViewFrom, which needs a
 * position but no node.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/describe.h"

namespace tavi {
namespace {

constexpr const char* kMainTag = "MainCamera";
const Vec3 kUsualPlace(0, 0, -10);
const Vec2 kScreenSize(kScreenWidth, kScreenHeight);

Ref<Camera> FindMain() {
  static Ref<Camera> main;
  // Looked up again once the remembered camera is gone or its node is inactive.
  if (!main || !main->node()->IsActive()) {
    const Ref<Node> tagged = Node::FindByTag(kMainTag);
    main = tagged ? tagged->Get<Camera>() : nullptr;
  }
  return main;
}

}  // namespace

TAVI_COMPONENT(Camera, Component) { TAVI_FIELDS(orthographicSize, nearClipPlane, farClipPlane, cullingMask); }

Ref<Camera> Camera::Main() {
  if (const Ref<Camera> main = FindMain()) return main;
  const Ref<Node> node = Node::Create("Main Camera");
  node->tag = kMainTag;
  node->SetLocalPosition(kUsualPlace);
  return node->Add<Camera>();
}

View Camera::MainView() {
  const Ref<Camera> main = FindMain();
  // The temporary camera sits on no node, so it is given a position instead of going through
  // GetView.
  return main ? main->GetView() : Camera().ViewFrom(kUsualPlace);
}

// The point's z is its distance from the camera: 10 from a camera at z -10 gives 0. WorldToScreen
// is the inverse.
Vec3 Camera::ScreenToWorld(Vec3 point) const {
  const Rect area = GetView().area;
  return {area.Center() + (Vec2(point) - kScreenSize / 2.f) * area.Size() / kScreenSize,
          node()->Position().z + point.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Rect area = GetView().area;
  return {kScreenSize / 2.f + (Vec2(point) - area.Center()) * kScreenSize / area.Size(),
          point.z - node()->Position().z};
}

View Camera::GetView() const { return ViewFrom(node()->Position()); }

View Camera::ViewFrom(Vec3 position) const {
  // orthographicSize is half the height of the view: 5 shows 10 units from bottom to top, and the
  // width follows the screen's shape.
  const Vec2 size = kScreenSize * (2 * orthographicSize / kScreenHeight);
  return {Rect::Around(position, size), position.z + nearClipPlane, position.z + farClipPlane, cullingMask};
}

void Camera::Render(RenderTexture& target) const {
  Renderer::Current().DrawView(GetView(), &target.Stored(), target.Extent());
}

}  // namespace tavi
