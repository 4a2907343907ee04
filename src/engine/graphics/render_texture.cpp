/*
 * Paints into a texture through the renderer's Sketch, and reads the result back from the GPU.
 * Clearing is only noted, and Stored carries it out when the GPU texture is next asked for, which
 * is before a sketch is submitted or pixels are read.
 */
#include "engine/graphics/render_texture.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/graphics/renderer.h"

namespace tavi {

RenderTexturePtr RenderTexture::Create(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
    throw std::invalid_argument(fmt::format("a render texture cannot be {} by {}", width, height));
  }
  return RenderTexturePtr(new RenderTexture(Vec2(width, height)));
}

// A later call replaces a colour that is still due.
void RenderTexture::Clear(Color color) { dueClear_ = Rgba::Premultiplied(color); }

void RenderTexture::CopyFrom(const Texture& source) {
  // Clearing would wipe the very picture that is to be copied.
  if (&source == this) return;
  Clear();
  Stamp(source, Rect::Between({}, Size()));
}

void RenderTexture::Stamp(const Texture& pen, std::span<const Rect> places, const Material* material) {
  Renderer::Current().Sketch(*this, material, [&](Brush& brush) {
    for (const Rect& place : places) brush.Quad(&pen, place);
  });
}

void RenderTexture::DrawStrip(std::span<const Vec2> points, Color color, const Material* material) {
  Renderer::Current().Sketch(*this, material, [&](Brush& brush) {
    const auto vertex = [&](std::size_t index) { return Vertex{points[index], Vec2(0.5f), color}; };
    // Each point from the third on closes a triangle with the two before it: four points make two,
    // and fewer than three draw nothing.
    for (std::size_t last = 2; last < points.size(); ++last) {
      brush.Triangles(nullptr, std::array{vertex(last - 2), vertex(last - 1), vertex(last)}, std::array{0, 1, 2});
    }
  });
}

Pixels RenderTexture::ReadBack() const {
  Gpu& gpu = GraphicsBackend::Current().GetGpu();
  gpu.SetTarget(&Stored(), Extent());
  Pixels pixels = gpu.Read(Extent());
  // The GPU holds premultiplied colours, while callers expect straight alpha.
  pixels.Unpremultiply();
  return pixels;
}

GpuTexture& RenderTexture::Stored() const {
  GpuTexture& stored = Texture::Stored();
  // The exchange empties the note, so each clear fills the texture once and later drawing stays.
  if (const std::optional<Rgba> color = std::exchange(dueClear_, {})) stored.Fill(*color);
  return stored;
}

}  // namespace tavi
