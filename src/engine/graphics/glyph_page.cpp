/*
 * Packs pictures left to right on shelves. Place only reserves room and queues the pixels, and
 * Stored sends them to the GPU when the texture is wanted.
 */
#include "engine/graphics/glyph_page.h"

#include <algorithm>

#include "engine/graphics/backend.h"

namespace tavi {
namespace {

constexpr int kGap = 4;

}  // namespace

std::optional<Rect> GlyphPage::Place(const Pixels& picture) {
  const int width = picture.width + kGap, height = picture.height + kGap;
  if (penX_ + width + kGap > kSide) {
    // The next shelf starts above the tallest picture of this one.
    shelfY_ += shelfHeight_;
    penX_ = shelfHeight_ = 0;
  }
  if (width + kGap > kSide || shelfY_ + height + kGap > kSide) return std::nullopt;

  const Patch& patch = unsent_.emplace_back(penX_ + kGap, shelfY_ + kGap, picture);
  penX_ += width;
  shelfHeight_ = std::max(shelfHeight_, height);
  const Vec2 corner(patch.x, patch.y);
  return Rect::Between(corner / Size(), (corner + Vec2(picture.width, picture.height)) / Size());
}

GpuTexture& GlyphPage::Stored() const {
  const bool fresh = !IsLoaded();
  GpuTexture& stored = Texture::Stored();
  // New storage is filled before the patches are written, so the gaps between glyphs hold known
  // pixels.
  if (fresh) stored.Fill({});
  for (const Patch& patch : unsent_) stored.Write(patch.x, patch.y, patch.pixels);
  unsent_.clear();
  return stored;
}

}  // namespace tavi
