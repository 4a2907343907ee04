/*
 * Serves pen colours and background presets from two fixed tables, and turns 8-bit colours into
 * hue, saturation and value through one shared hue formula.
 */
#include "levelframe/screens/decorate_colors.h"

#include <algorithm>
#include <cmath>

namespace tavi::decorate {
namespace {

constexpr std::array<Rgb, kColorCount> kPenColors{{
    {73, 197, 49},
    {9, 255, 243},
    {74, 74, 74},
    {225, 225, 225},
    {133, 82, 66},
    {121, 67, 134},
    {48, 57, 153},
    {246, 222, 0},
    {246, 139, 0},
    {246, 53, 0},
    {255, 83, 185},
    {244, 83, 255},
    {164, 83, 255},
    {83, 96, 255},
    {83, 181, 255},
}};

constexpr std::array<HSV, kColorCount> kHsvs{{
    {0, 0, 1},
    {125, 0.38f, 1},
    {0, 0, 0.34f},
    {173, 2.16f, 0.63f},
    {329, 1.08f, 1},
    {254, 2, 1},
    {196, 1, 1},
    {217, 0.69f, 1},
    {176, 1, 1},
    {152, 1, 1},
    {118, 1, 1},
    {88, 1, 1},
    {47, 1, 1},
    {6, 1, 1},
    {0, 1, 1},
}};

// An index outside the tables gives the nearest end: -1 reads entry 0, and 15 reads entry 14.
int Clamped(int index) { return std::clamp(index, 0, kColorCount - 1); }

/// Hue in degrees from channels in any common unit.
float Hue(float r, float g, float b) {
  const float max = std::max({r, g, b}), delta = max - std::min({r, g, b});
  // A grey has no hue, and would divide by zero below.
  if (delta <= 0) return 0;
  float hue = 0;
  if (max == r) {
    hue = 60 * std::fmod((g - b) / delta, 6.f);
  } else if (max == g) {
    hue = 60 * ((b - r) / delta + 2);
  } else {
    hue = 60 * ((r - g) / delta + 4);
  }
  // Red with more blue than green comes out negative: {255, 83, 185} gives 60 * (83 - 185) / 172,
  // about -35.6, and so 324.4.
  return hue < 0 ? hue + 360 : hue;
}

}  // namespace

Color PenColor(int index) {
  const Rgb c = kPenColors[Clamped(index)];
  return {c.r / 255.f, c.g / 255.f, c.b / 255.f, 1};
}

HSV BackgroundPreset(int index) { return kHsvs[Clamped(index)]; }

HSV rgb2hsv(Rgb color) {
  const float r = color.r / 255.f, g = color.g / 255.f, b = color.b / 255.f;
  const float max = std::max({r, g, b}), min = std::min({r, g, b});
  return {Hue(r, g, b), max > 0 ? (max - min) / max : 0, max};
}

// Here `s` carries the largest channel and `v` the ratio: {73, 197, 49} gives about {110.3, 197,
// 0.75}, where rgb2hsv gives {110.3, 0.75, 0.77}.
HSV RGBConvertToHSV(Rgb color) {
  const float max = std::max({color.r, color.g, color.b}), min = std::min({color.r, color.g, color.b});
  return {Hue(color.r, color.g, color.b), max, max > 0 ? (max - min) / max : 0};
}

}  // namespace tavi::decorate
