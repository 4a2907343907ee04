/*
 * Converts between sprites, atlas rectangles and texture coordinates. Atlas rectangles count y
 * from the top, while sprites and texture coordinates count it from the bottom, so both Of and
 * UvAt flip it.
 */
#include "frame/Bone2D/texture_frames.h"

#include <algorithm>

namespace tavi::Bone2D {

// A sprite at y 10 and 30 high, in an atlas 100 high, gets a rectangle at y 60.
FramePtr TextureFrame::Of(const Sprite& sprite, MaterialPtr material) {
  const Vec2 atlas = sprite.texture->Size();
  return std::make_shared<TextureFrame>(TextureFrame{
      .name = sprite.name,
      .texture = sprite.texture,
      .rect = {sprite.rect.x, atlas.y - sprite.rect.Max().y, sprite.rect.width, sprite.rect.height},
      .frameSize = Rect::Between({}, sprite.Size()),
      .material = std::move(material),
      .atlasTextureSize = atlas,
  });
}

Vec2 TextureFrame::FrameOffset() const {
  return {(rect.width - frameSize.width) / 2 - frameSize.x, frameSize.y + (frameSize.height - rect.height) / 2};
}

Vec2 TextureFrame::Size() const { return isRotated ? Vec2(rect.height, rect.width) : rect.Size(); }

Vec2 TextureFrame::UvAt(Vec2 point) const {
  // Also keeps a frame without an atlas size from dividing by zero.
  if (atlasTextureSize.x <= 1 || atlasTextureSize.y <= 1) return {};
  // The upright picture's bottom left (0, 0) becomes (1, 0), the bottom right of the stored
  // rectangle.
  if (isRotated) point = {1 - point.y, point.x};
  return (Vec2(rect.x, atlasTextureSize.y - rect.Max().y) + point * rect.Size()) / atlasTextureSize;
}

FramePtr TextureFrames::GetTextureFrame(std::string_view name) const {
  const auto found = std::ranges::find(frames, name, &TextureFrame::name);
  return found == frames.end() ? nullptr : *found;
}

FramePtr TextureFrames::Add(const Sprite& sprite) {
  return frames.emplace_back(TextureFrame::Of(sprite, materials.empty() ? nullptr : materials.front()));
}

}  // namespace tavi::Bone2D
