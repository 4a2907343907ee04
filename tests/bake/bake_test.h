#pragma once

#include <gmock/gmock.h>

#include <string>

#include "bake/bake.h"
#include "bake/drawing/bitmap.h"
#include "engine/assets/packed_image.h"
#include "engine/assets/rig_data.h"

namespace tavi::bake {

/// A project of its own in a temporary folder.
class BakeTest : public testing::Test {
 protected:
  BakeTest();
  ~BakeTest() override;

  void Write(const std::string& path, const std::string& text) const;
  /// A page of 200 × 100 whose first line holds the start of `shapes`.
  void Draw(const std::string& name, const std::string& shapes) const;

  /// Returns how many results were not in the cache.
  int Bake();
  /// The message with which the bake fails.
  std::string Failure();

  std::string Asset(const std::string& file) const { return ReadFile(assets / file); }
  RigData Rig(const std::string& name) const { return RigData::Decode(Asset(manifest.rigs.at(name).file)); }
  /// A sprite's stored 0xAARRGGBB at a fraction of its rectangle, from the bottom left.
  std::uint32_t Pixel(const std::string& sprite, Vec2 at = {0.5f, 0.5f}) const;
  /// The values as they are stored, whether premultiplied or not.
  static Bitmap Decode(const std::string& png);

  const fs::path folder;
  const fs::path assets = folder / "assets";
  Manifest manifest;
};

MATCHER_P2(IsAbout, x, y, "") {
  *result_listener << "which is " << arg.x << ", " << arg.y;
  return glm::distance(arg, Vec2(x, y)) < 0.02f;
}

}  // namespace tavi::bake
