#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/graphics/texture.h"

namespace tavi {

class Material;
class RenderTexture;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

/// A texture to draw into, transparent at first. Places are pixels from its bottom-left corner. Drawing happens inside
/// the call, headless too. A null material draws plainly.
class RenderTexture final : public Texture {
 public:
  /// Throws unless both sides are from 1 to kLongestSide.
  static RenderTexturePtr Create(int width, int height);

  void Clear(Color color = Color::Clear());
  /// Replaces everything with the source, stretched to fit.
  void CopyFrom(const Texture& source);
  /// Draws all of `pen`, upright, into each rectangle in turn.
  void Stamp(const Texture& pen, std::span<const Rect> places, const Material* material = nullptr);
  void Stamp(const Texture& pen, const Rect& place, const Material* material = nullptr) {
    Stamp(pen, {&place, 1}, material);
  }
  /// A triangle strip of one colour, with the texture coordinate (0.5, 0.5) throughout.
  void DrawStrip(std::span<const Vec2> points, Color color, const Material* material = nullptr);

  // The renderer's side.

  /// All of it, in straight alpha.
  Pixels ReadBack() const;
  GpuTexture& Stored() const override;
  PixelRect Extent() const { return {0, 0, Width(), Height()}; }

 private:
  explicit RenderTexture(Vec2 size) : Texture(size) {}

  mutable std::optional<Rgba> dueClear_ = Rgba{};  // Put off, so that a canvas nobody paints on needs no GPU.
};

}  // namespace tavi
