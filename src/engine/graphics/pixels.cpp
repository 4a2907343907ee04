/*
 * Converts pictures between straight and premultiplied alpha, and leaves the file formats to the
 * backend's codec.
 */
#include "engine/graphics/pixels.h"

#include <algorithm>

#include "engine/graphics/backend.h"

namespace tavi {

// The size of data is taken from the clamped members, so they must stay declared before it.
Pixels::Pixels(int columns, int rows, Rgba fill)
    : width(std::max(columns, 0)), height(std::max(rows, 0)), data(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Pixels> Pixels::Decode(std::string_view bytes) {
  return GraphicsBackend::Current().GetCodec().Decode(bytes);
}

std::string Pixels::EncodePng() const {
  return data.empty() ? "" : GraphicsBackend::Current().GetCodec().EncodePng(*this);
}

std::string Pixels::EncodeJpeg(int quality) const {
  if (data.empty()) return "";
  Pixels onWhite = *this;
  onWhite.Premultiply();
  for (Rgba& pixel : onWhite.data) {
    // Taken before the loop changes alpha. Premultiplied red at alpha 128 is (128, 0, 0); adding
    // 127 gives (255, 127, 127) at alpha 255.
    const int white = 255 - pixel.a;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b, &pixel.a}) *channel += white;
  }
  return GraphicsBackend::Current().GetCodec().EncodeJpeg(onWhite, quality);
}

void Pixels::Premultiply() {
  for (Rgba& pixel : data) {
    // Adding 127 rounds to the nearest value.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
}

void Pixels::Unpremultiply() {
  for (Rgba& pixel : data) {
    // Alpha 0 would divide by zero, and 255 changes nothing.
    if (pixel.a == 0 || pixel.a == 255) continue;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255);
    }
  }
}

}  // namespace tavi
