#pragma once

#include <cstdint>
#include <span>

#include "engine/graphics/blend.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/record.h"

namespace tavi {

class DrawList;
class Material;
struct GpuQuad;

struct Vertex {
  Vec2 position;
  Vec2 uv;  ///< Of the whole texture, from its bottom-left corner.
  Color color;
  TAVI_RECORD(position, uv, color)
};

/// Takes a drawable's geometry. A null texture stands for the material's "_Image", or else for white. Textures must
/// outlive the picture being made.
class Brush {
 public:
  static constexpr Rect kWholeTexture{0, 0, 1, 1};

  Brush(DrawList& list, const Material* material);

  void Quad(const Texture* texture, const Rect& rect, const Rect& uv = kWholeTexture, Color color = {});
  /// With its pivot at the origin. `unit` is the length of a design pixel: 1 on a canvas.
  void Picture(const Sprite& sprite, float unit, Color color = {});
  /// Three indices for each triangle. Throws when one is out of range.
  void Triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);

  /// From the geometry's units to the world: the node's own at first. It may change between calls.
  Affine transform;
  /// Multiplies every colour: at first the drawable's, faded by the groups above it.
  Color tint;

 private:
  void Add(const Texture* texture, const GpuQuad& quad, bool solid);

  DrawList& list_;
  const Material* shaded_ = nullptr;
  const Texture* fallback_ = nullptr;
  Blend blend_;
};

}  // namespace tavi
