/*
 * Lays out marked-up text on demand and draws it letter by letter, with an optional rim beneath.
 * Measure keeps its last result and does the work again only when the text or one of the compared
 * settings differs. Measuring and drawing share that result, so sizes asked for by others match
 * what is drawn.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/brush.h"
#include "engine/scene/describe.h"
#include "engine/ui/utf8.h"

namespace tavi {
namespace {

constexpr Color kInk{0.29f, 0.16f, 0.19f, 1};
constexpr int kOutlineCopies = 12;

}  // namespace

TAVI_COMPONENT(Text, Graphic) {
  TAVI_FIELDS(font, fontSize, minFontSize, lineSpacing, alignment, outline, outlineColor);
  type.Property<&Self::GetText, &Self::SetText>("text");
}

Text::Text() { color = kInk; }

void Text::SetText(std::string text) {
  // Comes before the early return, so setting the same text again also ends a typing effect.
  visibleLength_ = std::numeric_limits<int>::max();
  if (text == text_) return;
  text_ = std::move(text);
  characters_ = ReadMarkup(text_);
  // The settings do not include the text, so the kept layout has to be dropped by hand.
  measured_.reset();
}

int Text::Length() const {
  int length = 0;
  // A character beyond U+FFFF counts as 2.
  for (const StyledCharacter& styled : characters_) length += Utf16Length(styled.character);
  return length;
}

int Text::VisibleLength() const { return std::clamp(visibleLength_, 0, Length()); }

Vec2 Text::PreferredSize() const { return Measure().preferredSize; }

const TextLayout& Text::Layout() const { return Measure().layout; }

const Text::Measured& Text::Measure() const {
  if (!font && !defaultFont_) defaultFont_ = Font::Find("Andika");
  const bool centred = Fractions(alignment).x == 0.5f;
  const Settings settings{font ? font : defaultFont_, node()->Size(), fontSize, minFontSize, lineSpacing, centred};
  if (measured_ && measured_->settings == settings) return *measured_;

  Measured& measured = measured_.emplace(Measured{settings});
  // Without a font the layout stays empty, and Draw stops at once.
  if (!settings.font) return measured;
  const auto layOut = [&](float size, float width) {
    return TextLayout::Make(characters_, *settings.font, {size, lineSpacing, width});
  };
  TextLayout& layout = measured.layout = layOut(fontSize, settings.room.x);
  // Taken before any shrinking; a width of 0 turns wrapping off.
  measured.preferredSize = {layOut(fontSize, 0).size.x, layout.size.y};
  // Goes down by 1 at a time and stops exactly at the minimum: from 36 with a minimum of 34.5 it
  // tries 35, then 34.5. A split word counts as not fitting, even if the height does.
  while (minFontSize > 0 && layout.fontSize > minFontSize && (layout.size.y > settings.room.y || layout.splitsWord)) {
    layout = layOut(std::max(layout.fontSize - 1, minFontSize), settings.room.x);
  }
  if (settings.centred) {
    layout = TextLayout::MakeBalanced(characters_, *settings.font, {layout.fontSize, lineSpacing, settings.room.x});
  }
  return measured;
}

void Text::Draw(Brush& brush) {
  if (Layout().letters.empty()) return;
  // Markup and the rim have colours of their own, and share only the text's alpha.
  const float alpha = Clamp01(brush.tint.a);
  // About half of the rim's copies lie on each of its points; together they must come to that alpha.
  brush.tint = Color::White().WithAlpha(1 - std::pow(1 - alpha, 2.f / kOutlineCopies));
  // The copies stand evenly on a circle of radius `outline`. At an alpha of 0.5 each is drawn with
  // about 0.11, and six on top of each other come to 0.5 again.
  for (int copy = 0; outline > 0 && copy < kOutlineCopies; ++copy) {
    const float angle = 2 * kPi * static_cast<float>(copy) / kOutlineCopies;
    DrawLetters(brush, Vec2(std::cos(angle), std::sin(angle)) * outline, true);
  }
  // The letters come last, to lie over the rim, and get the full alpha back.
  brush.tint.a = alpha;
  DrawLetters(brush, {}, false);
}

// Reads the kept measurement directly, so Layout() must have run before, as it does in Draw.
void Text::DrawLetters(Brush& brush, Vec2 offset, bool asOutline) const {
  const TextLayout& layout = measured_->layout;
  Font& face = *measured_->settings.font;
  const Rect rect = node()->LocalRect();
  const Vec2 share = Fractions(alignment);
  // The block's top edge, with y pointing up: 40 high in a rectangle from 0 to 100, at a share of
  // 0.5, it reaches 70.
  const float top = rect.y + (rect.height - layout.size.y) * share.y + layout.size.y;
  const float firstBaseline = top - face.Ascent(layout.fontSize);

  for (const TextLayout::Letter& letter : layout.letters) {
    // Letters are in text order, so the first one past the limit ends the drawing. The layout is
    // that of the whole text, so nothing shifts as more appears.
    if (letter.end > visibleLength_) break;
    const Font::Glyph glyph = face.GetGlyph(letter.character, layout.fontSize);
    if (!glyph.texture) continue;
    const float lineStart = rect.x + (rect.width - layout.lineWidths[letter.line]) * share.x;
    const Vec2 pen =
        offset + Vec2(lineStart + letter.x, firstBaseline - layout.lineStep * static_cast<float>(letter.line));
    // The tint already carries the text's alpha; using the colour's own as well would apply it
    // twice.
    const Color ink = asOutline ? outlineColor : letter.color.value_or(color.WithAlpha(1));
    brush.Quad(glyph.texture, Rect::Between(pen + glyph.box.Min(), pen + glyph.box.Max()), glyph.uv, ink);
  }
}

}  // namespace tavi
