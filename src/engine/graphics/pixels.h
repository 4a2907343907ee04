#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace tavi {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  /// Clamps the colour and multiplies it by its alpha.
  static Rgba Premultiplied(Color color) {
    const float scale = Clamp01(color.a) * 255;
    const auto byte = [scale](float value) { return static_cast<std::uint8_t>(Clamp01(value) * scale + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
  }
  Color ToColor() const { return Color{1.f * r, 1.f * g, 1.f * b, 1.f * a} * (1.f / 255); }
  friend bool operator==(Rgba, Rgba) = default;
};

/// Whole pixels, from the bottom-left corner.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

/// A picture in memory, bottom row first. Game code only ever sees straight alpha.
struct Pixels {
  Pixels() = default;
  Pixels(int columns, int rows, Rgba fill = {});

  /// Reads a PNG or a JPEG; nothing when the bytes are neither.
  static std::optional<Pixels> Decode(std::string_view bytes);
  /// Both give no bytes for an empty picture. In a JPEG, what is transparent lies on white.
  std::string EncodePng() const;
  std::string EncodeJpeg(int quality) const;

  Rgba& At(int x, int y) { return data[static_cast<std::size_t>(y) * width + x]; }
  const Rgba& At(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }
  void Premultiply();
  void Unpremultiply();

  int width = 0, height = 0;
  std::vector<Rgba> data;
};

}  // namespace tavi
