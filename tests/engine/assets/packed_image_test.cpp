/*
 * Packs generated pictures, unpacks them band by band and compares the result with the original
 * bytes. Damaged data is put through the same way: a shortened copy must be refused, while one
 * with a changed byte may be refused or decoded, as long as the picture keeps its size. Unpacked
 * joins the bands in order, so its output lines up with the bytes that Sample made.
 */
#include "engine/assets/packed_image.h"

#include <gtest/gtest.h>

#include <random>

namespace tavi {
namespace {

/// Stripes of flat colour, gradients both ways and noise, so that every kind of code is needed.
std::vector<std::byte> Sample(int width, int height) {
  // The generator starts from its default seed, so the picture is the same in every run and a
  // failure can be repeated.
  std::minstd_rand noise;
  std::vector<std::byte> rgba;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int channel = 0; channel < 4; ++channel) {
        const int kinds[] = {0, x * 7, channel < 3 ? 2 - x : 255, static_cast<int>(noise() >> 8)};
        // Each kind lasts three rows, so 12 rows show all four of them once. The cast keeps the
        // low eight bits, so values run past either end and come round: 2 - x at x = 3 is -1 and
        // is stored as 255.
        rgba.push_back(static_cast<std::byte>(kinds[y / 3 % 4]));
      }
    }
  }
  return rgba;
}

std::vector<std::byte> Unpacked(const std::string& bytes) {
  const PackedImage image = PackedImage::Decode(bytes);
  std::vector<std::byte> rgba;
  for (int band = 0; band < std::ssize(image.bands); ++band) {
    // The size is asked for each band, since the last one can have fewer rows than the others.
    std::vector<std::byte> rows(std::size_t{4} * image.width * image.RowsOf(band));
    image.Unpack(band, rows);
    rgba.insert(rgba.end(), rows.begin(), rows.end());
  }
  return rgba;
}

TEST(PackedImageTest, LosesNothing) {
  for (const auto& [width, height] : {std::pair(1, 1), {1, 70}, {3, 32}, {200, 33}}) {
    const std::vector<std::byte> rgba = Sample(width, height);
    EXPECT_TRUE(Unpacked(PackedImage::Pack(width, height, rgba).Encode()) == rgba) << width << " by " << height;
  }
}

TEST(PackedImageTest, DamageIsRefusedOrStaysInsideThePicture) {
  const std::string sound = PackedImage::Pack(5, 12, Sample(5, 12)).Encode();
  for (std::size_t place = 0; place < sound.size(); ++place) {
    try {
      Unpacked(sound.substr(0, place));
      ADD_FAILURE() << "cut at " << place;
    } catch (const std::runtime_error& refusal) {
      EXPECT_EQ(std::string_view(refusal.what()).find('\n'), std::string_view::npos) << "one line of the log";
    }
    for (const char wrong : {'\x3f', '\x47', '\xbf'}) {
      std::string damaged = sound;
      damaged[place] = wrong;
      try {
        // A changed byte may still decode, to wrong colours perhaps, so only the size is checked:
        // 5 x 12 pixels of 4 bytes are 240.
        EXPECT_EQ(Unpacked(damaged).size(), 5 * 12 * 4);
      } catch (const std::runtime_error&) {
        SUCCEED();
      }
    }
  }
}

}  // namespace
}  // namespace tavi
