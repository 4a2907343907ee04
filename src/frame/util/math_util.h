#pragma once

#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace tavi::MathUtil {

/// Makes the width and the height positive; the rectangle covers the same place.
void FlipNegative(Rect& rect);
/// Flips both first. Rectangles that only touch do not intersect.
bool Intersect(Rect& a, Rect& b);

/// A shuffled copy.
template <class T>
std::vector<T> RandomSort(std::vector<T> items) {
  for (int left = static_cast<int>(items.size()); left > 1; --left) {
    std::swap(items[left - 1], items[Random::Range(0, left)]);
  }
  return items;
}

}  // namespace tavi::MathUtil
