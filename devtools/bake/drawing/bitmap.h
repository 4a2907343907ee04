#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace tavi::bake {

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Cairo = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Premultiplied ARGB pixels, rows from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height);

  std::uint32_t& At(int x, int y) { return pixels[y * width + x]; }
  std::uint32_t At(int x, int y) const { return pixels[y * width + x]; }
  int Alpha(int x, int y) const { return static_cast<int>(At(x, y) >> 24); }

  bool IsOpaque() const;
  /// The pixels that can be seen; of size 0 when there are none.
  Rect InkBounds() const;
  /// Pixels beyond the edges are clear.
  Bitmap Cropped(int left, int top, int newWidth, int newHeight) const;
  /// Half as wide and high, as the first mipmap would be.
  Bitmap Halved();
  /// Copies `source` in, and repeats its outermost pixels `extrusion` times round it.
  void Paste(const Bitmap& source, int left, int top, int extrusion);

  /// Both work on these very pixels, and must not outlive them.
  CairoSurface Surface();
  Cairo Painter();
};

/// An ordinary PNG, with straight alpha.
std::string EncodePng(const Bitmap& bitmap);
/// A PackedImage, which the game draws from.
std::string EncodeImage(const Bitmap& bitmap);

/// A quickly made and quickly read form for the cache.
std::string PackPixels(const Bitmap& bitmap);
Bitmap UnpackPixels(const std::string& packed, int width, int height);

}  // namespace tavi::bake
