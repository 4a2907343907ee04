/*
 * Draws the main camera's view, either into a texture whose pixels are read back, or into the
 * window with the banner strip below the picture.
 */
#include "engine/graphics/graphics.h"

#include "engine/graphics/baked_texture.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"

namespace tavi::Graphics {
namespace {

/// Round the picture, and wherever nothing is drawn.
constexpr Color kGround{0.09f, 0.14f, 0.27f, 1};

}  // namespace

Pixels CaptureScreen(const Rect& area) {
  const RenderTexturePtr screen = RenderTexture::Create(kScreenWidth, kScreenHeight);
  screen->Clear(kGround);
  Renderer::Current().DrawView(Camera::MainView(), &screen->Stored(), screen->Extent());
  return area == Rect::Between({}, screen->Size()) ? screen->ReadBack() : screen->ReadPixels(area);
}

void DrawToWindow(const Letterbox& box) {
  View view = Camera::MainView();
  // The strip's height in world units, at the picture's scale: a view 10 high on 500 pixels gives
  // a 50 pixel banner 1 unit.
  const float strip = view.area.height * box.banner.height / box.picture.height;
  view.area = Rect::Between(view.area.Min() - Vec2(0, strip), view.area.Max());
  // The target must grow by the same strip as the view, from the banner's lower corner to the
  // picture's upper one, or the picture would be stretched.
  const glm::ivec2 corner = box.banner.Min(), size = box.picture.Max() - box.banner.Min();

  GraphicsBackend::Current().GetGpu().FillWindow(Rgba::Premultiplied(kGround));
  Renderer::Current().DrawView(view, nullptr, {corner.x, corner.y, size.x, size.y});
}

void LoadSlice() { BakedTexture::NextPicture(); }

int DrawCallCount() { return Renderer::Current().DrawCallCount(); }

}  // namespace tavi::Graphics
