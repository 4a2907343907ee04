/*
 * Measures and draws the glyphs of a font held in memory. Measures come from a font fixed at a
 * large size and are given in ems, while Rasterize sets a second font to the size asked for and
 * trims what SDL_ttf draws. Both fonts read the same bytes, which the typeface keeps.
 */
#include "platform/sdl_typeface.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/sdl_surface.h"

namespace tavi {
namespace {

/// SDL_ttf measures in whole pixels, so measures are taken at a size where that does not matter.
constexpr int kMeasuringSize = 1024;

/// The inked part as premultiplied white, with a clear rim that keeps its edges soft. `pen` is from the picture's
/// corner.
Typeface::Bitmap Trim(const Pixels& picture, glm::ivec2 pen) {
  // The bounds start inside out, so the first inked pixel sets both. Without ink, max.x stays -1.
  glm::ivec2 min(picture.width, picture.height), max(-1);
  for (glm::ivec2 at; at.y < picture.height; ++at.y) {
    for (at.x = 0; at.x < picture.width; ++at.x) {
      if (picture.At(at.x, at.y).a == 0) continue;
      min = glm::min(min, at);
      max = glm::max(max, at);
    }
  }
  if (max.x < 0) return {};

  const glm::ivec2 corner = min - 1;
  // Ink from x = 3 to 7 gives corner 2 and width 7 - 2 + 2 = 7: five inked columns and a clear one
  // on either side.
  Pixels trimmed(max.x - corner.x + 2, max.y - corner.y + 2);
  for (int y = min.y; y <= max.y; ++y) {
    for (int x = min.x; x <= max.x; ++x) {
      const std::uint8_t ink = picture.At(x, y).a;
      trimmed.At(x - corner.x, y - corner.y) = {ink, ink, ink, ink};
    }
  }
  return {std::move(trimmed), corner - pen};
}

class SdlTypeface final : public Typeface {
 public:
  explicit SdlTypeface(std::string bytes) : bytes_(std::move(bytes)) {
    TTF_Init();
    // Two fonts, so that Rasterize can change the size of one without upsetting the measures.
    measuring_ = Open();
    drawing_ = Open();
  }
  SdlTypeface(const SdlTypeface&) = delete;
  SdlTypeface& operator=(const SdlTypeface&) = delete;
  ~SdlTypeface() override {
    // The fonts go before TTF_Quit, and before bytes_, which they read from.
    TTF_CloseFont(drawing_);
    TTF_CloseFont(measuring_);
    TTF_Quit();
  }

  bool IsOpen() const { return measuring_ && drawing_; }

  float Ascent() const override { return InEms(TTF_FontAscent(measuring_)); }
  float Descent() const override { return InEms(TTF_FontDescent(measuring_)); }
  bool Has(char32_t character) const override { return TTF_GlyphIsProvided32(measuring_, character) != 0; }

  float Advance(char32_t character) override {
    // Stays 0 when SDL_ttf has no metrics for the character.
    int advance = 0;
    TTF_GlyphMetrics32(measuring_, character, nullptr, nullptr, nullptr, nullptr, &advance);
    return InEms(advance);
  }

  Bitmap Rasterize(char32_t character, int pixelSize) override {
    TTF_SetFontSize(drawing_, pixelSize);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(drawing_, character, &left, nullptr, nullptr, &top, nullptr);
    const auto picture = ToPixels(Surface(TTF_RenderGlyph32_Blended(drawing_, character, {255, 255, 255, 255})));
    if (!picture) return {};
    // The picture is a whole line, grown where the glyph sticks out of it.
    return Trim(*picture, {std::max(-left, 0), picture->height - std::max(TTF_FontAscent(drawing_), top)});
  }

 private:
  // An advance of 512 pixels is 0.5 em.
  static float InEms(int pixels) { return static_cast<float>(pixels) / kMeasuringSize; }

  TTF_Font* Open() const {
    // SDL copies nothing here, so bytes_ must stay unchanged and in place while the font is open.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    TTF_Font* font = stream ? TTF_OpenFontRW(stream, 1, kMeasuringSize) : nullptr;
    if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
  }

  std::string bytes_;
  TTF_Font* measuring_ = nullptr;
  TTF_Font* drawing_ = nullptr;
};

}  // namespace

std::unique_ptr<Typeface> OpenSdlTypeface(std::string bytes) {
  auto face = std::make_unique<SdlTypeface>(std::move(bytes));
  // When only one font opened, the destructor of `face` closes it.
  return face->IsOpen() ? std::move(face) : nullptr;
}

}  // namespace tavi
