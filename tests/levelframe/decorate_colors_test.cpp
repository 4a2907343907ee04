/*
 * Checks the colour tables by index and the two conversions from RGB, which differ in what they
 * put into the fields of HSV.
 */
#include "levelframe/screens/decorate_colors.h"

#include <gtest/gtest.h>

namespace tavi::decorate {
namespace {

TEST(DecorateColors, TheDefaultsAreTheGreenPenAndTheRedPreset) {
  const Color pen = PenColor(0);
  EXPECT_FLOAT_EQ(pen.r * 255, 73);
  EXPECT_FLOAT_EQ(pen.g * 255, 197);
  EXPECT_FLOAT_EQ(pen.b * 255, 49);
  EXPECT_FLOAT_EQ(pen.a, 1);
  const HSV preset = BackgroundPreset(14);
  EXPECT_FLOAT_EQ(preset.h, 0);
  EXPECT_FLOAT_EQ(preset.s, 1);
  EXPECT_FLOAT_EQ(preset.v, 1);
  EXPECT_FLOAT_EQ(BackgroundPreset(3).s, 2.16f);  // Saturation above 1 is kept.
}

TEST(DecorateColors, ConvertsByTheMaxMinFormula) {
  struct Case {
    Rgb rgb;
    float h, s, v;
  };
  // Magenta has red and blue at the top, so its hue lies midway between 240 and 360, at 300. Grey
  // and black have no spread between channels, and their hue is 0 instead of a division by zero.
  for (const Case& c : {
           Case{{255, 0, 0}, 0, 1, 1},
           Case{{0, 255, 0}, 120, 1, 1},
           Case{{0, 0, 255}, 240, 1, 1},
           Case{{255, 0, 255}, 300, 1, 1},
           Case{{255, 255, 0}, 60, 1, 1},
           Case{{128, 128, 128}, 0, 0, 128 / 255.f},
           Case{{0, 0, 0}, 0, 0, 0},
       }) {
    const HSV hsv = rgb2hsv(c.rgb);
    EXPECT_NEAR(hsv.h, c.h, 1e-3f) << int(c.rgb.r) << "," << int(c.rgb.g) << "," << int(c.rgb.b);
    EXPECT_NEAR(hsv.s, c.s, 1e-5f);
    EXPECT_NEAR(hsv.v, c.v, 1e-5f);
  }
}

TEST(DecorateColors, TheOtherFormGivesTheLargestChannelSecond) {
  // Hue is 60 * (100 - 50) / (200 - 50) = 20, and the last field is (200 - 50) / 200 = 0.75.
  const HSV hsv = RGBConvertToHSV({200, 100, 50});
  EXPECT_NEAR(hsv.h, 20, 1e-3f);
  EXPECT_FLOAT_EQ(hsv.s, 200);
  EXPECT_NEAR(hsv.v, 0.75f, 1e-6f);
}

}  // namespace
}  // namespace tavi::decorate
