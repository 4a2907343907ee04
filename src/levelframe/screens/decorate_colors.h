#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math.h"

/// The decoration screen's colours: the pens the child draws with, the background presets for the item's colour
/// material, and two conversions from 8-bit red, green and blue.
namespace tavi::decorate {

struct HSV {
  float h = 0, s = 0, v = 0;  ///< Hue in degrees; saturation may exceed 1.
  constexpr HSV() = default;
  constexpr HSV(float hue, float saturation, float value) : h(hue), s(saturation), v(value) {}
};

/// 8-bit red, green and blue; alpha is 255.
struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};

inline constexpr int kColorCount = 15;

/// Pen colour i, opaque.
Color PenColor(int index);
/// Background preset i for the colour material.
HSV BackgroundPreset(int index);

/// Hue in degrees (0 to 360), saturation and value (0 to 1); hue and saturation are 0 for a grey.
HSV rgb2hsv(Rgb color);
/// Hue in degrees, the largest channel (0 to 255), then (largest - smallest) / largest.
HSV RGBConvertToHSV(Rgb color);

}  // namespace tavi::decorate
