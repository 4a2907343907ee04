#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/graphics/texture.h"

namespace tavi {

class Font;
class GlyphPage;
class Typeface;
using FontPtr = std::shared_ptr<Font>;

/// A typeface. `size` is the height of its em, and lengths scale with it exactly. Measuring draws nothing.
class Font {
 public:
  /// A white picture for Brush::Quad.
  struct Glyph {
    const Texture* texture = nullptr;  ///< Null for a blank. It lives as long as the font.
    Rect box;                          ///< From the pen on the baseline, y up.
    Rect uv;
  };

  /// "Andika" or "Andika-Bold"; null when there is none of that name.
  static FontPtr Find(std::string_view name);

  explicit Font(std::unique_ptr<Typeface> face);
  ~Font();

  float Ascent(float size) const;
  /// Below the baseline, so negative.
  float Descent(float size) const;
  float LineHeight(float size) const { return Ascent(size) - Descent(size); }
  bool Has(char32_t character) const;
  float Advance(char32_t character, float size);
  Glyph GetGlyph(char32_t character, float size);

 private:
  Glyph Rasterize(char32_t character, int pixelSize);

  std::unique_ptr<Typeface> face_;
  std::unordered_map<char32_t, float> advances_;      // In ems.
  std::map<std::pair<int, char32_t>, Glyph> glyphs_;  // By pixel size; boxes in ems.
  std::vector<std::unique_ptr<GlyphPage>> pages_;
};

void Read(const Data& data, FontPtr& value, const Node& origin);

}  // namespace tavi
