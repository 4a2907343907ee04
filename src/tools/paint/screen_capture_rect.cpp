/*
 * Photographs a set of nodes by themselves and passes the picture on to sprites, images and
 * painters. Capture puts the targets on the capture layer, has `renderCamera` draw into a texture
 * the size of the screen, cuts the area out of it and delivers the result. The transparency share
 * is measured on a fresh capture made the same way, so asking for it also refreshes the outputs.
 * The target list, the flag for the outputs that are served once and the first count under each
 * key last from call to call.
 */
#include "tools/paint/screen_capture_rect.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "frame/util/screen_util.h"
#include "tools/layers.h"
#include "tools/paint/render_texture_painter.h"

namespace tavi {
namespace {

/// Keeps whole subtrees on the capture layer for as long as it lives.
class OnCaptureLayer {
 public:
  // All layers are noted before any is changed. A node that is listed twice, or both by itself and
  // under a listed ancestor, then has its true layer in both entries; in a single pass the second
  // entry would note the capture layer and put that back last.
  explicit OnCaptureLayer(const std::vector<Ref<Node>>& targets) {
    for (const Ref<Node>& target : targets) {
      if (target) Remember(target);
    }
    for (const auto& [node, layer] : homes_) node->layer = kScreenShotLayer;
  }
  OnCaptureLayer(const OnCaptureLayer&) = delete;
  OnCaptureLayer& operator=(const OnCaptureLayer&) = delete;
  ~OnCaptureLayer() {
    for (const auto& [node, layer] : homes_) {
      if (node) node->layer = layer;
    }
  }

 private:
  void Remember(Ref<Node> node) {
    homes_.emplace_back(node, node->layer);
    for (const Ref<Node>& child : node->Children()) Remember(child);
  }

  std::vector<std::pair<Ref<Node>, int>> homes_;
};

TexturePtr TextureOf(Pixels pixels) { return pixels.data.empty() ? nullptr : Texture::FromPixels(std::move(pixels)); }

/// So that a picture at 100 pixels to a unit covers as much of the screen as it was taken from.
void ScaleToScreen(Ref<Node> output) {
  const Vec2 visible(Native2dScreenUtil::GetScreenWidth(), Native2dScreenUtil::GetScreenHeight());
  // With 12 units visible across a screen 600 pixels wide, the factor is 12 * 100 / 600 = 2. It
  // multiplies the scale the output already has, so a second call would compound it.
  const Vec2 zoom = visible * kPixelsPerUnit / Vec2(kScreenWidth, kScreenHeight);
  output->SetLocalScale(output->LocalScale() * Vec3(zoom, 1));
}

int CountVisible(const Texture& picture) {
  return static_cast<int>(std::ranges::count_if(picture.ReadPixels().data, [](Rgba pixel) { return pixel.a > 0; }));
}

}  // namespace

TAVI_COMPONENT(ScreenCaptureRect, Component) {
  TAVI_FIELDS(renderCamera, captureList, captureSize, captureOffset, m_camereZone, outPutPainter, outPutSprite,
              outPutImage, outPutPainters, outPutSprites);
}

TexturePtr ScreenCaptureRect::CaptureCamera(Ref<Camera> camera, const Rect& rect) {
  const RenderTexturePtr screen = RenderTexture::Create(kScreenWidth, kScreenHeight);
  camera->Render(*screen);
  return TextureOf(screen->ReadPixels(rect));
}

TexturePtr ScreenCaptureRect::Capture(const Rect& rect) { return TextureOf(Graphics::CaptureScreen(rect)); }

void ScreenCaptureRect::Begin() {
  if (!captureList.empty()) targets_ = captureList;
}

void ScreenCaptureRect::ClearAllCaptureTarget() {
  targets_.clear();
  outputsScaled_ = false;
}

TexturePtr ScreenCaptureRect::Capture() {
  if (targets_.empty()) return nullptr;
  // This needs a name: a temporary would put the layers back before the camera renders. As a local
  // it holds them until the method returns, on either path.
  const OnCaptureLayer moved(targets_);
  const TexturePtr picture = CaptureCamera(renderCamera, CaptureArea());
  if (picture) Deliver(picture);
  return picture;
}

Rect ScreenCaptureRect::CaptureArea() const {
  const auto onScreen = [this](Ref<Node> mark) { return Vec2(renderCamera->WorldToScreen(mark->Position())); };
  if (!m_camereZone || !m_camereZone->IsActive()) {
    return Rect::Around(onScreen(node()) + captureOffset, captureSize * kPixelsPerUnit);
  }
  const Vec2 topLeft = onScreen(m_camereZone->Child(0)), bottomRight = onScreen(m_camereZone->Child(1));
  // Screen y grows upwards, so the lower corner takes its x from one mark and its y from the
  // other: marks at (100, 400) and (300, 150) give the area from (100, 150) to (300, 400).
  return Rect::Between({topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y});
}

void ScreenCaptureRect::Deliver(const TexturePtr& picture) {
  const SpritePtr sprite = Sprite::Create(picture);
  if (outPutSprite) outPutSprite->sprite = sprite;
  if (outPutPainter) outPutPainter->SetSourceTexture(picture);
  if (outPutImage) {
    outPutImage->SetSprite(sprite);
    outPutImage->SetNativeSize();
  }
  if (std::exchange(outputsScaled_, true)) return;
  if (outPutPainter) ScaleToScreen(outPutPainter);
  for (const Ref<SpriteRenderer>& output : outPutSprites) {
    output->sprite = sprite;
    ScaleToScreen(output);
  }
  for (const Ref<RenderTexturePainter>& output : outPutPainters) {
    output->SetSourceTexture(picture);
    ScaleToScreen(output);
  }
}

float ScreenCaptureRect::CaculateTransparentPercent(const std::string& key) {
  const TexturePtr picture = Capture();
  const int count = picture ? CountVisible(*picture) : 0;
  Log::Info("alphaCount: " + std::to_string(count));
  // Stores the count only if the key is new, so the first call compares it with itself. A first
  // count of 2000 and a later one of 500 give 0.25; a first count of 0 is kept too, and gives 1
  // until the key is cleared.
  const int reference = referenceCounts_.try_emplace(key, count).first->second;
  return reference == 0 ? 1 : static_cast<float>(count) / reference;
}

}  // namespace tavi
