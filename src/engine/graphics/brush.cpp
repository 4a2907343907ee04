/*
 * Turns a drawable's shapes into world-space quads for the draw list. The constructor takes the
 * shader, fallback texture and blend from the material. Quad, Picture and Triangles apply
 * transform and tint as they stand at the call, and all of them end in Add.
 */
#include "engine/graphics/brush.h"

#include <stdexcept>

#include "engine/graphics/draw_list.h"

namespace tavi {

Brush::Brush(DrawList& list, const Material* material) : list_(list) {
  if (!material) return;
  // A material without a shader still gives its image and blend.
  shaded_ = material->shader ? material : nullptr;
  fallback_ = material->GetTexture("_Image").get();
  blend_ = material->GetBlend();
}

void Brush::Quad(const Texture* texture, const Rect& rect, const Rect& uv, Color color) {
  const Rgba rgba = Rgba::Premultiplied(color * tint);
  const Vec2 corner = transform.Point(rect.Min());
  // The edges are transformed as directions, so only the corner carries the translation.
  const Vec2 across = transform.xAxis * rect.width, up = transform.yAxis * rect.height;
  const Vec2 low = uv.Min(), high = uv.Max();
  // Solid means that the quad hides all beneath it, so a null texture, any transparency, a shader
  // or another blend rules it out.
  const bool solid = texture && texture->IsOpaque() && rgba.a == 255 && !shaded_ && blend_ == Blend{};
  Add(texture,
      {{{corner, low, rgba},
        {corner + across, {high.x, low.y}, rgba},
        {corner + across + up, high, rgba},
        {corner + up, {low.x, high.y}, rgba}}},
      solid);
}

void Brush::Picture(const Sprite& sprite, float unit, Color color) {
  const Rect box = sprite.Box();
  Quad(sprite.texture.get(), {box.x * unit, box.y * unit, box.width * unit, box.height * unit}, sprite.uv, color);
}

void Brush::Triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  const auto corner = [&](int index) {
    if (index < 0 || index >= std::ssize(vertices)) throw std::out_of_range("a triangle names a missing vertex");
    const Vertex& vertex = vertices[index];
    return GpuVertex{transform.Point(vertex.position), vertex.uv, Rgba::Premultiplied(vertex.color * tint)};
  };
  // Leftover indices are skipped: 7 make two triangles. A bad index throws, but the triangles
  // added before it stay in the list.
  for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
    const GpuVertex last = corner(indices[first + 2]);
    Add(texture, {{corner(indices[first]), corner(indices[first + 1]), last, last}}, false);
  }
}

void Brush::Add(const Texture* texture, const GpuQuad& quad, bool solid) {
  list_.Add({texture ? texture : fallback_, shaded_, blend_}, quad, solid);
}

}  // namespace tavi
