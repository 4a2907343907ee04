#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/scene/node.h"

namespace tavi {

class Camera;
class Image;
class RenderTexturePainter;
class SpriteRenderer;

/// Photographs chosen nodes by themselves. For the moment of the picture they are on the layer "ScreenShot", which
/// should be all that `renderCamera` sees.
class ScreenCaptureRect final : public Component {
 public:
  // Rectangles are screen pixels, and whatever of them lies off the screen is transparent. An empty one gives null.

  static TexturePtr CaptureCamera(Ref<Camera> camera, const Rect& rect);
  /// The screen as it is.
  static TexturePtr Capture(const Rect& rect);

  void AddCaptureTarget(Ref<Node> target) { targets_.push_back(target); }
  void ClearAllCaptureTarget();
  /// Also hands the picture to the outputs. Null without a target.
  TexturePtr Capture();

  /// How many pixels of a new capture are not transparent, as a share of the first count under that key.
  float CaculateTransparentPercent(const std::string& key);
  void ClearTransparentPercent(const std::string& key) { referenceCounts_.erase(key); }
  void ClearAllTransparentPercent() { referenceCounts_.clear(); }

  Ref<Camera> renderCamera;
  std::vector<Ref<Node>> captureList;  ///< The targets to start with.
  Vec2 captureSize{0.5f, 0.5f};        ///< Round this node, in units of 100 pixels.
  Vec2 captureOffset;                  ///< In pixels.
  /// While active, its first two children are the top-left and bottom-right corners instead.
  Ref<Node> m_camereZone;

  // These three get every picture.
  Ref<RenderTexturePainter> outPutPainter;
  Ref<SpriteRenderer> outPutSprite;
  Ref<Image> outPutImage;
  // These get only the first since the targets were cleared.
  std::vector<Ref<RenderTexturePainter>> outPutPainters;
  std::vector<Ref<SpriteRenderer>> outPutSprites;

 private:
  void Begin() override;
  Rect CaptureArea() const;
  void Deliver(const TexturePtr& picture);

  std::vector<Ref<Node>> targets_;
  std::map<std::string, int> referenceCounts_;
  bool outputsScaled_ = false;
};

}  // namespace tavi
