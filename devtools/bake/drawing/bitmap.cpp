/*
 * Measures, crops, halves, pastes and encodes bitmaps. A pixel is a 32-bit number with alpha in
 * the top byte, then red, green and blue, premultiplied as in Cairo's ARGB32, so Cairo draws
 * straight into the pixel memory. `Rgba` turns such numbers into bytes for the two image encoders.
 * `PackPixels` instead keeps the numbers as they are and stores no size, so `UnpackPixels` must be
 * given the one they were packed with.
 */
#include "bake/drawing/bitmap.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/assets/packed_image.h"

namespace tavi::bake {
namespace {

// Pixels with an alpha of 0 or 1 do not count as ink.
constexpr int kFaintestAlpha = 2;

std::string Deflate(std::span<const std::byte> bytes) {
  // The bound covers the worst case. `compress2` then sets `size` to what it used, and the string
  // is cut to that.
  uLongf size = compressBound(bytes.size());
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                bytes.size(), Z_BEST_SPEED) != Z_OK) {
    throw std::runtime_error("cannot compress a picture");
  }
  packed.resize(size);
  return packed;
}

std::string BigEndian(std::uint32_t n) {
  return {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8), static_cast<char>(n)};
}

std::string PngChunk(const char* type, const std::string& data) {
  const std::string body = type + data;
  // The length counts the data alone, but the checksum covers the type as well.
  return BigEndian(data.size()) + body + BigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

enum class Alpha { Premultiplied, Straight };

std::array<std::uint8_t, 4> Rgba(std::uint32_t pixel, Alpha mode) {
  const std::uint8_t alpha = pixel >> 24;
  const auto channel = [&](int shift) -> std::uint8_t {
    const int value = pixel >> shift & 255;
    // Straight colour is divided by alpha and rounded: value 64 at alpha 128 gives (16320 + 64) /
    // 128 = 128. Alpha 0 is passed through to avoid dividing by zero, and `min` caps a colour
    // greater than its alpha.
    return mode == Alpha::Premultiplied || alpha == 0 ? value : std::min(255, (value * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), alpha};
}

}  // namespace

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

Rect Bitmap::InkBounds() const {
  // The edges start inside out. Ink sets `right` to at least 1, so a `right` of 0 at the end means
  // that there was none.
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (Alpha(x, y) < kFaintestAlpha) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      // Rows are visited downwards, so the latest one with ink is the lowest. Right and bottom are
      // exclusive: a lone pixel at (3, 5) spans (3, 5) to (4, 6).
      bottom = y + 1;
    }
  }
  return right == 0 ? Rect{} : Rect::Between(Vec2(left, top), Vec2(right, bottom));
}

Bitmap Bitmap::Cropped(int left, int top, int newWidth, int newHeight) const {
  Bitmap cropped{newWidth, newHeight};
  // The window may reach past the picture. Only the overlap is copied: with `left` at -2, source
  // column 0 lands in column 2, and the columns before it keep their initial value.
  for (int y = std::max(top, 0); y < std::min(top + newHeight, height); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + newWidth, width); ++x) cropped.At(x - left, y - top) = At(x, y);
  }
  return cropped;
}

Bitmap Bitmap::Halved() {
  Bitmap half{std::max(width / 2, 1), std::max(height / 2, 1)};
  const Cairo cairo = half.Painter();
  // Scaled by the real sizes, since halves round down: 5 pixels become 2, a factor of 0.4, and the
  // whole picture still fits.
  cairo_scale(cairo.get(), 1.0 * half.width / width, 1.0 * half.height / height);
  cairo_set_source_surface(cairo.get(), Surface().get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cairo.get()), CAIRO_FILTER_BILINEAR);
  // Samples past the edge repeat the edge pixels; otherwise the border would blend with
  // transparency.
  cairo_pattern_set_extend(cairo_get_source(cairo.get()), CAIRO_EXTEND_PAD);
  cairo_paint(cairo.get());
  return half;
}

void Bitmap::Paste(const Bitmap& source, int left, int top, int extrusion) {
  for (int y = -extrusion; y < source.height + extrusion; ++y) {
    for (int x = -extrusion; x < source.width + extrusion; ++x) {
      // Clamping repeats the nearest edge pixel in the border. The target needs `extrusion` pixels
      // of room on each side.
      At(left + x, top + y) = source.At(std::clamp(x, 0, source.width - 1), std::clamp(y, 0, source.height - 1));
    }
  }
}

CairoSurface Bitmap::Surface() {
  auto* bytes = reinterpret_cast<unsigned char*>(pixels.data());
  // The surface borrows the pixels, so the bitmap must outlive it and keep its storage in place.
  return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * 4),
          cairo_surface_destroy};
}

// The context holds its own reference to the surface, so the temporary handle may go.
Cairo Bitmap::Painter() { return {cairo_create(Surface().get()), cairo_destroy}; }

// Every row is stored as its difference from the row above: of PNG's filters that one is the cheapest to undo.
std::string EncodePng(const Bitmap& bitmap) {
  constexpr std::uint8_t kUpFilter = 2;
  // Four bytes for each pixel, and one filter byte at the start of each row.
  std::vector<std::uint8_t> rows(bitmap.pixels.size() * 4 + bitmap.height);
  // All zero, which is what PNG takes as the row above the first.
  std::vector<std::uint8_t> above(bitmap.width * 4);
  auto out = rows.begin();
  for (int y = 0; y < bitmap.height; ++y) {
    *out++ = kUpFilter;
    auto previous = above.begin();
    for (int x = 0; x < bitmap.width; ++x) {
      // `exchange` leaves this value for the next row and yields the one above. The difference
      // wraps at 256: 10 below 250 is stored as 16.
      for (const std::uint8_t value : Rgba(bitmap.At(x, y), Alpha::Straight)) {
        *out++ = value - std::exchange(*previous++, value);
      }
    }
  }
  // 8 bits a channel, colour type 6 for RGBA, then the standard compression and filtering, without
  // interlacing.
  const std::string eightBitRgba{8, 6, 0, 0, 0};
  return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", BigEndian(bitmap.width) + BigEndian(bitmap.height) + eightBitRgba) +
         PngChunk("IDAT", Deflate(std::as_bytes(std::span(rows)))) + PngChunk("IEND", "");
}

std::string EncodeImage(const Bitmap& bitmap) {
  std::vector<std::array<std::uint8_t, 4>> rgba;
  rgba.reserve(bitmap.pixels.size());
  // Rows go in from the bottom up, the reverse of `EncodePng`, and colours stay premultiplied.
  for (int y = bitmap.height - 1; y >= 0; --y) {
    for (int x = 0; x < bitmap.width; ++x) rgba.push_back(Rgba(bitmap.At(x, y), Alpha::Premultiplied));
  }
  return PackedImage::Pack(bitmap.width, bitmap.height, std::as_bytes(std::span(rgba))).Encode();
}

std::string PackPixels(const Bitmap& bitmap) { return Deflate(std::as_bytes(std::span(bitmap.pixels))); }

Bitmap UnpackPixels(const std::string& packed, int width, int height) {
  Bitmap bitmap{width, height};
  // Passed in as the room available, so data that unpacks to more than this is refused, not
  // written past the end.
  uLongf size = bitmap.pixels.size() * 4;
  if (uncompress(reinterpret_cast<Bytef*>(bitmap.pixels.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
                 packed.size()) != Z_OK) {
    throw std::runtime_error("a picture in the cache is damaged");
  }
  return bitmap;
}

}  // namespace tavi::bake
