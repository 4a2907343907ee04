/*
 * Breaks characters into lines and gives each letter its line and its place on it. Make splits the
 * text into blanks and words and feeds them in order to a Typesetter, which keeps a pen position
 * and wraps when the next piece does not fit. MakeBalanced repeats this at smaller widths to even
 * the lines out.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <utility>

#include "engine/ui/utf8.h"

namespace tavi {
namespace {

// So that a text fits in its own preferred width, whatever the rounding.
constexpr float kSlack = 0.05f;

// Takes in all control characters as well as the space.
bool IsBlank(const StyledCharacter& styled) { return styled.character <= U' '; }

class Typesetter {
 public:
  Typesetter(Font& font, const TextLayout::Options& options) : font_(font), options_(options) {
    layout_.lineWidths.push_back(0);
  }

  void AddBlank(char32_t blank) {
    // Blanks yield no letter but still count, so that each letter's end stays an index into the
    // whole text.
    ++length_;
    if (blank == U'\n') NewLine();
    // Only the pen moves, not the line's width, so spaces at the end of a line do not push centred
    // text aside.
    if (blank == U' ' || blank == U'\t') pen_ += Advance(U' ');
  }

  void AddWord(std::span<const StyledCharacter> word) {
    float width = 0;
    for (const StyledCharacter& styled : word) width += Advance(Printable(styled.character));
    // The word goes to a new line as a whole; if it is too long even for that, AddLetter splits
    // it.
    if (!Fits(width)) NewLine();
    for (const StyledCharacter& styled : word) AddLetter(styled);
  }

  TextLayout Finish() {
    const float lineHeight = font_.LineHeight(options_.fontSize);
    layout_.fontSize = options_.fontSize;
    layout_.lineStep = lineHeight * options_.lineSpacing;
    // The first line takes its full height and each further one a step: three lines of height 50
    // at a spacing of 0.8 make 50 + 2 * 40 = 130.
    layout_.size = {std::ranges::max(layout_.lineWidths), lineHeight + layout_.lineStep * static_cast<float>(Line())};
    // Moves the result out, so a Typesetter serves for one text.
    return std::move(layout_);
  }

 private:
  int Line() const { return static_cast<int>(layout_.lineWidths.size()) - 1; }
  float Advance(char32_t character) const { return font_.Advance(character, options_.fontSize); }
  char32_t Printable(char32_t character) const { return font_.Has(character) ? character : U'?'; }

  /// On an empty line anything does: a new one would be no better.
  bool Fits(float width) const {
    // A width of 0 or less means no wrapping.
    return options_.width <= 0 || layout_.lineWidths.back() == 0 || pen_ + width <= options_.width + kSlack;
  }

  void NewLine() {
    layout_.lineWidths.push_back(0);
    pen_ = 0;
  }

  void AddLetter(const StyledCharacter& styled) {
    const char32_t character = Printable(styled.character);
    const float advance = Advance(character);
    if (!Fits(advance)) {
      layout_.splitsWord = true;
      NewLine();
    }
    // Counts the character of the text, not the "?" that may stand in for it.
    length_ += Utf16Length(styled.character);
    layout_.letters.push_back({character, styled.color, pen_, Line(), length_});
    layout_.lineWidths.back() = pen_ += advance;
  }

  Font& font_;
  TextLayout::Options options_;
  TextLayout layout_;
  float pen_ = 0;
  int length_ = 0;
};

}  // namespace

TextLayout TextLayout::Make(std::span<const StyledCharacter> text, Font& font, const Options& options) {
  Typesetter typesetter(font, options);
  for (auto next = text.begin(); next != text.end();) {
    if (IsBlank(*next)) {
      typesetter.AddBlank(next++->character);
    } else {
      const auto wordEnd = std::find_if(next, text.end(), IsBlank);
      // The exchange yields the word's start and moves `next` to its end; items in braces are
      // evaluated from left to right.
      typesetter.AddWord({std::exchange(next, wordEnd), wordEnd});
    }
  }
  return typesetter.Finish();
}

TextLayout TextLayout::MakeBalanced(std::span<const StyledCharacter> text, Font& font, Options options) {
  TextLayout best = Make(text, font, options);
  while (best.lineWidths.size() > 1 && best.size.x > 1 && !best.splitsWord) {
    // One less than the widest line, which is more than kSlack makes up for, so that line must
    // break sooner.
    options.width = best.size.x - 1;
    TextLayout narrower = Make(text, font, options);
    // Another line or a split word is too high a price, and the last good layout stands. Lines of
    // 300 and 100 may become 220 and 180, but never three.
    const bool isBetter = narrower.lineWidths.size() == best.lineWidths.size() && narrower.size.x < best.size.x;
    if (!isBetter || narrower.splitsWord) break;
    best = std::move(narrower);
  }
  return best;
}

}  // namespace tavi
