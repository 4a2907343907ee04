/*
 * Finds the centre, edges and corners of a rectangle, and applies this to the main camera's view.
 */
#include "frame/util/screen_util.h"

#include "engine/graphics/camera.h"

namespace tavi {

Vec2 PointOn(const Rect& rect, ScreenPoint point) {
  // Must stay in the order of ScreenPoint, whose value is the index. TOP_LEFT is 5, so {-1, 1} on
  // an 8 by 6 rectangle centred at 0 gives (-4, 3).
  static const Vec2 kWays[] = {{0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
  return rect.Center() + kWays[static_cast<int>(point)] * rect.Size() / 2.f;
}

namespace Native2dScreenUtil {

float GetScreenWidth() { return -Camera::Main()->ScreenToWorld(Vec2(-kScreenWidth / 2, 0)).x; }

float GetScreenHeight() { return -Camera::Main()->ScreenToWorld(Vec2(0, -kScreenHeight / 2)).y; }

Vec2 GetScreenPoint(ScreenPoint point) { return PointOn(Camera::MainView().area, point); }

}  // namespace Native2dScreenUtil
}  // namespace tavi
