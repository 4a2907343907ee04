#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/texture.h"

namespace tavi {

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A rectangle of a texture, with a pivot. Lengths are design pixels.
struct Sprite {
  /// The baked sprite of that name, shared by all who ask for it; null when there is none.
  static SpritePtr Find(std::string_view name);
  /// Over a whole texture, and named after it; null without a texture.
  static SpritePtr Create(TexturePtr texture, Vec2 pivot = {0.5f, 0.5f});
  static SpritePtr Create(TexturePtr texture, const Rect& rect, Vec2 pivot, std::string name);

  Vec2 Size() const { return rect.Size(); }
  /// The rectangle as seen from the pivot.
  Rect Box() const { return {-pivot.x * rect.width, -pivot.y * rect.height, rect.width, rect.height}; }

  std::string name;
  TexturePtr texture;
  Rect rect;      ///< From the texture's bottom-left corner.
  Rect uv;        ///< The same in texture coordinates.
  Vec2 pivot;     ///< A fraction of the rectangle; it may lie outside.
  Vec2 position;  ///< Where the pivot was drawn, from the centre of its drawing.
  Vec4 border;    ///< Left, bottom, right and top of a sliced image.
};

/// A sprite's name, or `~`.
void Read(const Data& data, SpritePtr& value, const Node& origin);

}  // namespace tavi
