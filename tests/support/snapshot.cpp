/*
 * Looks up, compares and saves the pixels of a picture that a test holds. Shows reads through At,
 * so a point outside the picture throws there as well instead of giving a failed assertion.
 */
#include "support/snapshot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace tavi {
namespace {

std::string Spelled(Color color) {
  return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

}  // namespace

Color Snapshot::At(Vec2 point) const {
  // Rounding down, not towards zero, turns -0.5 into -1, so a point just left of or below the
  // picture is refused.
  const glm::ivec2 at = glm::floor(point);
  if (at.x < 0 || at.y < 0 || at.x >= pixels.width || at.y >= pixels.height) {
    throw std::out_of_range(fmt::format("({}, {}) is outside the picture", at.x, at.y));
  }
  return pixels.At(at.x, at.y).ToColor();
}

testing::AssertionResult Snapshot::Shows(Vec2 point, Color expected, float tolerance) const {
  const Color off = At(point) - expected;
  if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) <= tolerance) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << fmt::format("({}, {}) shows {}, not {}", point.x, point.y, Spelled(At(point)),
                                                    Spelled(expected));
}

int Snapshot::Differences(const Snapshot& other) const {
  int count = 0;
  for (std::size_t index = 0; index < pixels.data.size(); ++index) {
    // at() throws if the other picture has fewer pixels.
    count += pixels.data[index] != other.pixels.data.at(index);
  }
  return count;
}

void Snapshot::Save(const std::string& path) const {
  // Records a failure but lets the test go on.
  if (!(std::ofstream(path, std::ios::binary) << pixels.EncodePng())) ADD_FAILURE() << "cannot write " << path;
}

}  // namespace tavi
