/*
 * Small text helpers, where `Split` relies on `Trim` to clean its pieces.
 */
#include "bake/core/text.h"

#include <algorithm>
#include <cctype>

namespace tavi::bake {

std::string_view Trim(std::string_view text, std::string_view unwanted) {
  const std::size_t first = text.find_first_not_of(unwanted);
  if (first == text.npos) return {};
  // For " ab " the first wanted index is 1 and the last is 2, so the length is 2 + 1 - 1 = 2.
  return text.substr(first, text.find_last_not_of(unwanted) + 1 - first);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
    // Spaces are trimmed whatever the separators: "a, b,,c" cut at "," gives "a", "b" and "c".
    if (const auto piece = Trim(text.substr(start, end - start)); !piece.empty()) pieces.emplace_back(piece);
    start = end + 1;
  }
  return pieces;
}

std::string Lowercase(std::string text) {
  // `tolower` is undefined for negative values, hence the unsigned char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace tavi::bake
