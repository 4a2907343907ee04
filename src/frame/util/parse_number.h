#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace tavi {

/// A decimal number with a point, whatever the locale. Nothing when there is more than white space round it.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  text = text.substr(0, text.find_last_not_of(kSpace) + 1);
  if (text.empty()) return {};
  text.remove_prefix(text.find_first_not_of(kSpace));
  if (text.starts_with('+')) text.remove_prefix(1);

  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace tavi
