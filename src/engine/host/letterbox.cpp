/*
 * Scales the picture to the window, and maps window points back to screen points.
 */
#include "engine/host/letterbox.h"

namespace tavi {

Letterbox Letterbox::Fit(Vec2 window, float bannerHeight) {
  const float scale = glm::min(window.x / kScreenWidth, window.y / (kScreenHeight + bannerHeight));
  // At least one pixel each way, so that ToScreenPoint can divide by it even in a tiny window.
  const Vec2 size = glm::max(glm::round(Vec2(kScreenWidth, kScreenHeight) * scale), 1.f);
  const float strip = glm::floor(bannerHeight * scale);
  const Vec2 corner = glm::floor((window - size - Vec2(0, strip)) / 2.f);
  return {window, {corner.x, corner.y + strip, size.x, size.y}, {corner.x, corner.y, size.x, strip}};
}

Vec2 Letterbox::ToScreenPoint(Vec2 windowPoint) const {
  return (windowPoint - picture.Min()) / picture.Size() * Vec2(kScreenWidth, kScreenHeight);
}

}  // namespace tavi
