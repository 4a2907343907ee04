#pragma once

#include "engine/core/math.h"

namespace tavi {

/// Where the picture, and the banner strip below it, lie in a window: as large as fits, and centred.
/// Everything is in the window's pixels, from its bottom-left corner.
struct Letterbox {
  Vec2 window;
  Rect picture;
  Rect banner;

  static Letterbox Fit(Vec2 window, float bannerHeight);
  Vec2 ToScreenPoint(Vec2 windowPoint) const;
};

}  // namespace tavi
