#pragma once

#include "engine/core/math.h"

namespace tavi {

enum class ScreenPoint { CENTER, TOP, BOTTOM, LEFT, RIGHT, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

/// That centre, edge or corner of a rectangle.
Vec2 PointOn(const Rect& rect, ScreenPoint point);

/// What the main camera sees, in world units.
namespace Native2dScreenUtil {

// These two are the true size only while the camera stands at the origin. The points hold wherever it stands.
float GetScreenWidth();
float GetScreenHeight();

Vec2 GetScreenPoint(ScreenPoint point);
inline Vec2 GetScreenCenter() { return GetScreenPoint(ScreenPoint::CENTER); }
inline Vec2 GetScreenTopCenter() { return GetScreenPoint(ScreenPoint::TOP); }
inline Vec2 GetScreenBottomCenter() { return GetScreenPoint(ScreenPoint::BOTTOM); }
inline Vec2 GetScreenMiddleLeft() { return GetScreenPoint(ScreenPoint::LEFT); }
inline Vec2 GetScreenMiddleRight() { return GetScreenPoint(ScreenPoint::RIGHT); }
inline Vec2 GetScreenTopLeft() { return GetScreenPoint(ScreenPoint::TOP_LEFT); }
inline Vec2 GetScreenTopRight() { return GetScreenPoint(ScreenPoint::TOP_RIGHT); }
inline Vec2 GetScreenBottomLeft() { return GetScreenPoint(ScreenPoint::BOTTOM_LEFT); }
inline Vec2 GetScreenBottomRight() { return GetScreenPoint(ScreenPoint::BOTTOM_RIGHT); }

}  // namespace Native2dScreenUtil
}  // namespace tavi
