#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_layout.h"

namespace tavi {

/// Words wrapped to the node's rectangle; on a node without a size they stand round its origin, unwrapped. What does
/// not fit is still drawn. A character that the font lacks shows as "?". For the colour markup see ReadMarkup.
class Text : public Graphic, public Measurable {
 public:
  Text();

  const std::string& GetText() const { return text_; }
  /// Shows all of it.
  void SetText(std::string text);
  /// In UTF-16 units, without the markup.
  int Length() const;

  /// For typing: shows only the beginning, each letter already in the place that it has in the whole text.
  void SetVisibleLength(int length) { visibleLength_ = length; }
  int VisibleLength() const;

  /// At the full font size: the width without wrapping, and the height when wrapped to the present width.
  Vec2 PreferredSize() const override;
  /// As it is drawn.
  const TextLayout& Layout() const;

  void Draw(Brush& brush) override;

  /// When null, "Andika".
  FontPtr font;
  float fontSize = 36;
  /// When above 0, the text shrinks as far as this to fit its rectangle.
  float minFontSize = 0;
  float lineSpacing = 0.8f;
  /// Centred lines are also made of even widths.
  Alignment alignment = Alignment::Center;
  /// The width of a rim round the letters, which keeps them legible on a picture.
  float outline = 0;
  Color outlineColor = Color::White();

 private:
  struct Settings {
    FontPtr font;
    Vec2 room;
    float fontSize = 0, minFontSize = 0, lineSpacing = 0;
    bool centred = false;
    friend bool operator==(const Settings&, const Settings&) = default;
  };
  struct Measured {
    Settings settings;
    TextLayout layout;
    Vec2 preferredSize;
  };

  const Measured& Measure() const;
  void DrawLetters(Brush& brush, Vec2 offset, bool asOutline) const;

  std::string text_;
  std::vector<StyledCharacter> characters_;
  int visibleLength_ = std::numeric_limits<int>::max();
  mutable FontPtr defaultFont_;
  mutable std::optional<Measured> measured_;
};

}  // namespace tavi
