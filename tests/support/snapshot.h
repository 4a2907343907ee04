#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/pixels.h"

namespace tavi {

/// A picture for a test to look at. Points are pixels from its bottom-left corner, so screen points on a screenshot.
class Snapshot {
 public:
  explicit Snapshot(Pixels picture) : pixels(std::move(picture)) {}

  /// Throws outside the picture.
  Color At(Vec2 point) const;
  /// For EXPECT_TRUE: every channel there is within the tolerance.
  testing::AssertionResult Shows(Vec2 point, Color expected, float tolerance = 0.02f) const;
  /// How many pixels are not those of another picture of the same size.
  int Differences(const Snapshot& other) const;
  /// As a PNG, for a person to open.
  void Save(const std::string& path) const;

  Pixels pixels;
};

}  // namespace tavi
