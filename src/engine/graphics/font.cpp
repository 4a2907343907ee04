/*
 * Finds fonts by name, measures characters and supplies their pictures, making each on first use
 * and keeping it. Advances and glyph boxes are cached in ems, so one entry serves many sizes by a
 * multiplication. On a miss GetGlyph has Rasterize draw the character and place it on a page.
 */
#include "engine/graphics/font.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/world_local.h"
#include "engine/graphics/backend.h"
#include "engine/graphics/glyph_page.h"
#include "engine/graphics/shared_by_name.h"

namespace tavi {
namespace {

/// Fonts stay for good: nearly every screen has text, and there are only two.
WorldLocal<Manifest::Table<FontPtr>> fonts;

/// Glyphs are made at a few sizes, each large enough for a dense display.
int PixelSizeFor(float size) {
  constexpr float kDensity = 1.25f;
  for (const int pixelSize : {32, 48, 72, 108}) {
    // Size 30 asks for 37.5 pixels and gets 48. Beyond 86.4 the largest size is used, whatever the
    // text's own.
    if (static_cast<float>(pixelSize) >= size * kDensity) return pixelSize;
  }
  return 162;
}

Rect Scaled(const Rect& rect, float scale) { return Rect::Between(rect.Min() * scale, rect.Max() * scale); }

}  // namespace

FontPtr Font::Find(std::string_view name) {
  // A failed font is found here too, as a stored null.
  if (const FontPtr* open = Assets::Find(*fonts, name)) return *open;
  const Manifest::File* entry = Assets::Find(Assets::Index().fonts, name);
  const std::string what = Assets::Described("font", name, entry ? entry->source : "");
  std::optional<std::string> bytes = entry ? Assets::ReadFile(entry->file, what) : std::nullopt;
  // Not sought again: every text would read the disk, and name it, at every frame.
  if (!bytes) return (*fonts)[std::string(name)] = nullptr;
  std::unique_ptr<Typeface> face = GraphicsBackend::Current().OpenTypeface(std::move(*bytes));
  if (!face) Log::Error(fmt::format("{} is damaged: its baked file {} cannot be opened", what, entry->file));
  return (*fonts)[std::string(name)] = face ? std::make_shared<Font>(std::move(face)) : nullptr;
}

Font::Font(std::unique_ptr<Typeface> face) : face_(std::move(face)) {}
Font::~Font() = default;

float Font::Ascent(float size) const { return face_->Ascent() * size; }
float Font::Descent(float size) const { return face_->Descent() * size; }
bool Font::Has(char32_t character) const { return face_->Has(character); }

float Font::Advance(char32_t character, float size) {
  const auto [entry, isNew] = advances_.try_emplace(character);
  if (isNew) entry->second = face_->Advance(character);
  return entry->second * size;
}

Font::Glyph Font::GetGlyph(char32_t character, float size) {
  const int pixelSize = PixelSizeFor(size);
  // Sizes 30 and 35 both use 48 pixels and so share one picture. Only the box is scaled to the
  // size asked for.
  const auto [entry, isNew] = glyphs_.try_emplace({pixelSize, character});
  if (isNew) entry->second = Rasterize(character, pixelSize);
  return {entry->second.texture, Scaled(entry->second.box, size), entry->second.uv};
}

Font::Glyph Font::Rasterize(char32_t character, int pixelSize) {
  const auto [pixels, corner] = face_->Rasterize(character, pixelSize);
  // A character without pixels gives a glyph with no texture. GetGlyph keeps that as well, so it
  // is not rasterized again.
  if (pixels.data.empty()) return {};
  // Only the newest page is tried, so room left on earlier ones stays unused.
  std::optional<Rect> uv = pages_.empty() ? std::nullopt : pages_.back()->Place(pixels);
  if (!uv) uv = pages_.emplace_back(std::make_unique<GlyphPage>())->Place(pixels);
  // Not even an empty page has room, so the character is treated as a blank.
  if (!uv) return {};
  const Rect box = Rect::Between(corner, corner + Vec2(pixels.width, pixels.height));
  // From pixels to ems: a box 24 pixels high, made at 48, becomes 0.5.
  return {pages_.back().get(), Scaled(box, 1.f / static_cast<float>(pixelSize)), *uv};
}

void Read(const Data& data, FontPtr& value, const Node&) { value = ReadNamed<Font>(data, "font"); }

}  // namespace tavi
