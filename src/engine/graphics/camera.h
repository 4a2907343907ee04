#pragma once

#include "engine/graphics/view.h"
#include "engine/scene/node.h"

namespace tavi {

class RenderTexture;

/// Looks straight along z from its node. The main one makes the screen's picture; any other draws only when asked.
/// Screen points are design pixels from the picture's bottom-left corner, and their z is the distance from the camera.
class Camera final : public Component {
 public:
  /// The one on the node tagged "MainCamera". A scene without one is given one, at z = -10.
  static Ref<Camera> Main();
  /// What the main camera sees, or would see; this makes none.
  static View MainView();

  Vec3 ScreenToWorld(Vec3 point) const;
  Vec3 ScreenToWorld(Vec2 point) const { return ScreenToWorld(Vec3(point, 0)); }
  Vec3 WorldToScreen(Vec3 point) const;
  View GetView() const;

  /// Draws the present state over what the texture holds, stretched to fill it.
  void Render(RenderTexture& target) const;

  float orthographicSize = kScreenHeight / kPixelsPerUnit / 2;  ///< Half the height that it sees.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  LayerMask cullingMask = LayerMask::All();

 private:
  View ViewFrom(Vec3 position) const;
};

}  // namespace tavi
