/*
 * Turns a text with colour tags into a flat list of characters, each with the colour in force at
 * its place. A stack of colours follows the nesting, its top being the present one.
 */
#include "engine/ui/markup.h"

#include "engine/core/parse.h"
#include "engine/ui/utf8.h"

namespace tavi {
namespace {

constexpr std::string_view kOpening = "<color=", kClosing = "</color>";

std::optional<Color> TakeOpeningTag(std::string_view& text) {
  if (!text.starts_with(kOpening)) return {};
  const std::size_t end = text.find('>');
  if (end == std::string_view::npos) return {};
  const std::optional<Color> color = ParseColor(text.substr(kOpening.size(), end - kOpening.size()));
  // A tag is taken off only when its colour can be read; otherwise its "<" goes on as an ordinary
  // character.
  if (color) text.remove_prefix(end + 1);
  return color;
}

}  // namespace

std::vector<StyledCharacter> ReadMarkup(std::string_view text) {
  std::vector<StyledCharacter> characters;
  std::vector<std::optional<Color>> colors(1);
  while (!text.empty()) {
    if (const std::optional<Color> color = TakeOpeningTag(text)) {
      colors.push_back(color);
    } else if (text.starts_with(kClosing)) {
      text.remove_prefix(kClosing.size());
      // The bottom entry, the empty colour of plain text, must stay, so a surplus closing tag
      // vanishes without effect.
      if (colors.size() > 1) colors.pop_back();
    } else {
      characters.push_back({TakeCharacter(text), colors.back()});
    }
  }
  return characters;
}

}  // namespace tavi
