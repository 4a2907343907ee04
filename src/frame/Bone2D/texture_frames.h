#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"

namespace tavi::Bone2D {

struct TextureFrame;
using FramePtr = std::shared_ptr<const TextureFrame>;

/// One picture of an atlas, in pixels.
struct TextureFrame {
  static FramePtr Of(const Sprite& sprite, MaterialPtr material);

  /// How far trimming has shifted the picture.
  Vec2 FrameOffset() const;
  /// As it is shown, however it is stored.
  Vec2 Size() const;
  /// The atlas coordinates of a point of the upright picture, given from (0, 0) at its bottom left to (1, 1).
  Vec2 UvAt(Vec2 point) const;

  std::string name;
  TexturePtr texture;
  Rect rect;       ///< In the atlas, y from the top.
  Rect frameSize;  ///< The trim offsets, and the untrimmed size.
  MaterialPtr material;
  Vec2 atlasTextureSize;
  bool isRotated = false;  ///< Stored turned by 90°.
};

/// An armature's atlas.
struct TextureFrames {
  /// The first of that name, or null.
  FramePtr GetTextureFrame(std::string_view name) const;
  /// A baked sprite as a frame of its name, with the first material.
  FramePtr Add(const Sprite& sprite);

  std::vector<FramePtr> frames;
  std::vector<MaterialPtr> materials;
};

}  // namespace tavi::Bone2D
