#include "engine/graphics/renderer.h"

#include "engine/core/world_local.h"

namespace tavi {
namespace {

/// Stored pixels for each one shown, when a picture appears at half its stored size.
constexpr float kHalfSize = 4;

}  // namespace

Renderer& Renderer::Current() {
  static WorldLocal<Renderer> renderer;
  return *renderer;
}

void Renderer::DrawView(const View& view, GpuTexture* target, PixelRect viewport) {
  scene_.Build(view, viewport.width);
  Submit(scene_, target, viewport);
}

void Renderer::Submit(const DrawList& list, GpuTexture* target, PixelRect viewport) {
  Gpu& gpu = GraphicsBackend::Current().GetGpu();
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.route.target == 0) {
      gpu.SetTarget(target, viewport);
    } else {
      RenderTexture& sheet = Sheet(batch.route.target, viewport);
      if (batch.wipesTarget) sheet.Clear();
      gpu.SetTarget(&sheet.Stored(), sheet.Extent());
    }
    if (batch.quads.empty()) continue;
    const Texture* const full = batch.style.texture;
    const Texture* const image = full && batch.leastDensity > kHalfSize ? &full->Halved() : full;
    gpu.Draw({.quads = batch.quads,
              .view = list.Area(),
              .image = image,
              .material = batch.style.material,
              .mask = batch.route.mask == 0 ? nullptr : &Sheet(batch.route.mask, viewport),
              .blend = batch.style.blend,
              .shrunk = batch.mostDensity > (image == full ? kHalfSize : kHalfSize * kHalfSize)});
  }
}

RenderTexture& Renderer::Sheet(int number, PixelRect viewport) {
  if (std::ssize(sheets_) < number) sheets_.resize(number);
  RenderTexturePtr& sheet = sheets_[number - 1];
  const glm::ivec2 size = glm::min(glm::ivec2(viewport.width, viewport.height), Texture::kLongestSide);
  if (!sheet || sheet->Size() != Vec2(size)) sheet = RenderTexture::Create(size.x, size.y);
  return *sheet;
}

}  // namespace tavi
