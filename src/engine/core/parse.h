#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace tavi {

/// A finite decimal number with a point, whatever the locale. Nothing when there is more than white space round it.
template <class Number = float>
std::optional<Number> ParseNumber(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  text = text.substr(0, text.find_last_not_of(kSpace) + 1);
  if (text.empty()) return {};
  text.remove_prefix(text.find_first_not_of(kSpace));
  if (text.starts_with('+')) text.remove_prefix(1);

  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

/// "#rrggbb" or "#rrggbbaa"; nothing for any other text.
inline std::optional<Color> ParseColor(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  if ((text.size() != 7 && !hasAlpha) || text.front() != '#') return {};

  std::uint32_t bits = 0;
  const char* const end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
  if (!hasAlpha) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace tavi
