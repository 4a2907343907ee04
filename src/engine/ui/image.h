#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace tavi {

enum class Side { Left, Right, Bottom, Top };

/// A sprite stretched over the node's rectangle; one with borders keeps them at their size. Without a sprite it is a
/// plain rectangle, which stops the pointer unless its hit switch is off.
class Image : public Graphic, public Measurable {
 public:
  const SpritePtr& GetSprite() const { return sprite_; }
  /// An image that has no size, or is at the native size of a sprite without borders, takes the new native size.
  void SetSprite(SpritePtr sprite);
  /// Gives the node the sprite's size and pivot.
  void SetNativeSize();
  /// The sprite's size.
  Vec2 PreferredSize() const override;

  float FillAmount() const { return fillAmount_; }
  /// The share that shows, from `fillFrom`. Clamped to [0, 1].
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
  /// The part of the node's rectangle that shows.
  Rect FilledRect() const;

  void Draw(Brush& brush) override;

  Side fillFrom = Side::Left;
  bool preserveAspect = false;

 protected:
  bool IsBarrier() const override { return !sprite_; }

 private:
  bool FollowsSprite() const;
  Rect PictureRect() const;

  SpritePtr sprite_;
  float fillAmount_ = 1;
};

}  // namespace tavi
