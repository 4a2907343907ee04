#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/font.h"
#include "engine/ui/markup.h"

namespace tavi {

/// A text broken into lines and measured.
struct TextLayout {
  struct Options {
    float fontSize = 0;
    float lineSpacing = 1;
    /// Lines break between words, and inside one only when it is longer than this. At 0 only a new line breaks.
    float width = 0;
  };

  struct Letter {
    char32_t character = 0;  ///< One that the font has.
    std::optional<Color> color;
    float x = 0;  ///< From the start of its line.
    int line = 0;
    int end = 0;  ///< The text's length up to and with it.
  };

  static TextLayout Make(std::span<const StyledCharacter> text, Font& font, const Options& options);
  /// With as many lines as Make gives, but of even widths, so that no word is left alone on the last.
  static TextLayout MakeBalanced(std::span<const StyledCharacter> text, Font& font, Options options);

  std::vector<Letter> letters;  ///< Without the blanks.
  std::vector<float> lineWidths;
  float fontSize = 0;
  float lineStep = 0;  ///< From one baseline to the next.
  Vec2 size;
  bool splitsWord = false;
};

}  // namespace tavi
