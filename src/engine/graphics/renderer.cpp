#include "engine/graphics/renderer.h"

#include "engine/core/world_local.h"

namespace tavi {
namespace {

/// Stored pixels for each one shown, when a picture appears at half its stored size.
constexpr float kHalfSize = 4;
/// Making the mipmaps of a larger texture would hold up a window's picture. Its half-size copy serves instead.
constexpr float kMostMipmappedPixels = 768 * 1024;

constexpr int kWaysOfSampling = 4;

struct Sampling {
  const Texture* image = nullptr;
  bool shrunk = false;
};

/// A window shows whichever copy is at hand, and sharpens within a few pictures. A capture is always exact.
Sampling SamplingOf(const DrawList::Batch& batch, bool inWindow) {
  const Texture* const full = batch.style.texture;
  if (!full) return {};
  const bool halved = batch.leastDensity > kHalfSize;
  const Texture& image = inWindow ? full->AtHand(halved) : halved ? full->Halved() : *full;
  const bool shrunk = batch.mostDensity > (&image == full ? kHalfSize : kHalfSize * kHalfSize);
  return {&image, shrunk && (!inWindow || image.StoredPixelCount() <= kMostMipmappedPixels)};
}

}  // namespace

Renderer& Renderer::Current() {
  static WorldLocal<Renderer> renderer;
  return *renderer;
}

// A driver compiles each way of sampling mipmaps at its first use, and may tell sides that are powers of two from the
// others. Those waits are better had one by one while the game launches than in the middle of a screen.
void Renderer::WarmUp(int way, PixelRect viewport) {
  const TexturePtr nothing = Texture::FromPixels(Pixels(way & 1 ? 8 : 6, way & 2 ? 8 : 6));
  const GpuQuad point{};
  Gpu& gpu = GraphicsBackend::Current().GetGpu();
  gpu.SetTarget(nullptr, viewport);
  gpu.Draw({.quads = {&point, 1}, .view = {0, 0, 1, 1}, .image = nothing.get(), .shrunk = true});
}

void Renderer::DrawView(const View& view, GpuTexture* target, PixelRect viewport) {
  if (!target && windowPictures_ <= kWaysOfSampling) {
    if (windowPictures_ > 0) WarmUp(windowPictures_ - 1, viewport);  // The first picture must not wait.
    ++windowPictures_;
  }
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
    const auto [image, shrunk] = SamplingOf(batch, target == nullptr);
    gpu.Draw({.quads = batch.quads,
              .view = list.Area(),
              .image = image,
              .material = batch.style.material,
              .mask = batch.route.mask == 0 ? nullptr : &Sheet(batch.route.mask, viewport),
              .blend = batch.style.blend,
              .shrunk = shrunk});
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
