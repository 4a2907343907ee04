/*
 * Draws a sprite, or a plain rectangle without one, over the node's rectangle. PictureRect says
 * where the full picture lies and FilledRect which part of it shows; the drawing helpers lay out
 * the first and crop to the second, so a partial fill cuts the picture instead of squeezing it.
 * SetSprite may also resize the node to suit the new sprite.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/graphics/brush.h"
#include "engine/scene/describe.h"
#include "engine/ui/fitters.h"

namespace tavi {
namespace {

/// The two corners of a rectangle, with those of its middle slice between them.
using Grid = std::array<Vec2, 4>;

Grid Slice(const Rect& rect, Vec2 lowBorder, Vec2 highBorder) {
  return {rect.Min(), rect.Min() + lowBorder, rect.Max() - highBorder, rect.Max()};
}

// Cells count from the low corner, with column and row from 0 to 2, as each needs the grid line
// after it.
Rect Cell(const Grid& grid, int column, int row) {
  return Rect::Between({grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y});
}

void DrawCropped(Brush& brush, const Texture* texture, const Rect& rect, const Rect& uv, const Rect& crop) {
  const Vec2 min = glm::max(rect.Min(), crop.Min()), max = glm::min(rect.Max(), crop.Max());
  // Skips pieces that are cropped away or have no size, which also keeps uvAt from dividing by
  // zero.
  if (min.x >= max.x || min.y >= max.y) return;
  // The texture is cut in proportion: a crop that starts a quarter of the way into the rectangle
  // starts a quarter of the way into uv.
  const auto uvAt = [&](Vec2 point) { return uv.Min() + (point - rect.Min()) / rect.Size() * uv.Size(); };
  brush.Quad(texture, Rect::Between(min, max), Rect::Between(uvAt(min), uvAt(max)));
}

void DrawSliced(Brush& brush, const Sprite& sprite, const Rect& rect, const Rect& crop) {
  const Vec2 low{sprite.border.x, sprite.border.y}, high{sprite.border.z, sprite.border.w};
  // Borders of 30 and 30 in a width of 40 shrink by 40/60 to 20 each. Where they fit, the factor
  // stays 1, and the inner max avoids dividing by zero when there are none.
  const Vec2 squeeze = glm::min(rect.Size() / glm::max(low + high, 1.f), 1.f);  // Where the borders do not fit.
  const Vec2 uvPerPixel = sprite.uv.Size() / sprite.Size();
  const Grid places = Slice(rect, low * squeeze, high * squeeze);
  // Not squeezed, so a shrunken border still shows its whole part of the texture.
  const Grid uvs = Slice(sprite.uv, low * uvPerPixel, high * uvPerPixel);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      DrawCropped(brush, sprite.texture.get(), Cell(places, column, row), Cell(uvs, column, row), crop);
    }
  }
}

}  // namespace

TAVI_COMPONENT(Image, Graphic) {
  TAVI_FIELDS(fillFrom, preserveAspect);
  type.Property<&Self::GetSprite, &Self::SetSprite>("sprite");
  type.Property<&Self::FillAmount, &Self::SetFillAmount>("fillAmount");
}

void Image::SetSprite(SpritePtr sprite) {
  // Asked before the change, because it compares the node with the old sprite.
  const bool follows = FollowsSprite();
  sprite_ = std::move(sprite);
  if (follows) SetNativeSize();
}

bool Image::FollowsSprite() const {
  // Separate anchors tie the size to the parent, so a native size would not suit it.
  if (preserveAspect || node()->AnchorMin() != node()->AnchorMax()) return false;
  if (!sprite_) return node()->Size() == Vec2();
  const Rect rect = node()->LocalRect(), box = sprite_->Box();
  // Comparing corners instead of sizes takes the pivot into account as well: the right size about
  // another pivot does not count as native.
  const float difference = glm::distance(rect.Min(), box.Min()) + glm::distance(rect.Max(), box.Max());
  return sprite_->border == Vec4() && difference < 0.1f;
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  node()->SetPivot(sprite_->pivot);
  node()->SetSize(sprite_->Size());
}

Vec2 Image::PreferredSize() const { return sprite_ ? sprite_->Size() : Vec2(); }

Rect Image::PictureRect() const {
  const Rect rect = node()->LocalRect();
  return preserveAspect && sprite_ ? Rect::Around(rect.Center(), FitInside(sprite_->Size(), rect.Size())) : rect;
}

Rect Image::FilledRect() const {
  const Rect rect = PictureRect();
  // The part to cut off. At a fill of 0.25 from the left, a width of 200 loses 150 on its right
  // side and shows 50.
  const Vec2 empty = rect.Size() * (1 - fillAmount_);
  Vec2 min = rect.Min(), max = rect.Max();
  switch (fillFrom) {
    case Side::Left:
      max.x -= empty.x;
      break;
    case Side::Right:
      min.x += empty.x;
      break;
    case Side::Bottom:
      max.y -= empty.y;
      break;
    case Side::Top:
      min.y += empty.y;
      break;
  }
  return Rect::Between(min, max);
}

void Image::Draw(Brush& brush) {
  if (!sprite_) {
    DrawCropped(brush, nullptr, PictureRect(), Brush::kWholeTexture, FilledRect());
  } else if (sprite_->border == Vec4()) {
    DrawCropped(brush, sprite_->texture.get(), PictureRect(), sprite_->uv, FilledRect());
  } else {
    DrawSliced(brush, *sprite_, PictureRect(), FilledRect());
  }
}

}  // namespace tavi
