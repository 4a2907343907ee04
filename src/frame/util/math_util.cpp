/*
 * Puts rectangles into positive form and tests them for overlap.
 */
#include "frame/util/math_util.h"

namespace tavi::MathUtil {

void FlipNegative(Rect& rect) {
  rect = Rect::Between(glm::min(rect.Min(), rect.Max()), glm::max(rect.Min(), rect.Max()));
}

bool Intersect(Rect& a, Rect& b) {
  // The comparisons need x and y to be the lower edges; the caller's rectangles stay flipped.
  FlipNegative(a);
  FlipNegative(b);
  return a.x < b.Max().x && a.Max().x > b.x && a.y < b.Max().y && a.Max().y > b.y;
}

}  // namespace tavi::MathUtil
