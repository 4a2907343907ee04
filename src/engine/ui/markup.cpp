#include "engine/ui/markup.h"

#include <charconv>
#include <cstdint>

#include "engine/ui/utf8.h"

namespace tavi {
namespace {

constexpr std::string_view kOpening = "<color=#", kClosing = "</color>";

std::optional<Color> TakeOpeningTag(std::string_view& text) {
  if (!text.starts_with(kOpening)) return {};
  const std::string_view rest = text.substr(kOpening.size());
  std::uint32_t bits = 0;
  const auto digits =
      static_cast<std::size_t>(std::from_chars(rest.data(), rest.data() + rest.size(), bits, 16).ptr - rest.data());
  if ((digits != 6 && digits != 8) || !rest.substr(digits).starts_with('>')) return {};

  text = rest.substr(digits + 1);
  if (digits == 6) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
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
      if (colors.size() > 1) colors.pop_back();
    } else {
      characters.push_back({TakeCharacter(text), colors.back()});
    }
  }
  return characters;
}

}  // namespace tavi
