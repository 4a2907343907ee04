/*
 * Decodes UTF-8 one character at a time and counts the result in UTF-16 units. Measuring and
 * cutting both go through Skip, which moves the view it is given.
 */
#include "engine/ui/utf8.h"

#include <bit>

namespace tavi {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Tells how many units it took.
int Skip(std::string_view& text, int units) {
  int taken = 0;
  while (taken < units && !text.empty()) taken += Utf16Length(TakeCharacter(text));
  return taken;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading one bits give the sequence's length: 0xE2 is 11100010, so 3 bytes. None means
  // ASCII, and one is a continuation byte with no lead.
  const int bytes = std::countl_one(lead);
  text.remove_prefix(1);
  if (bytes == 0) return lead;
  if (bytes == 1 || bytes > 4) return kReplacement;

  char32_t character = lead & (0x7Fu >> bytes);
  for (int i = 1; i < bytes; ++i) {
    // The byte that does not fit stays in the text and is read next as a start of its own.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character > 0x10FFFF ? kReplacement : character;
}

int Utf16Length(std::string_view text) { return Skip(text, std::numeric_limits<int>::max()); }

std::string_view Utf16Substring(std::string_view text, int start, int length) {
  const int skipped = Skip(text, start);
  std::string_view rest = text;
  // A start inside a surrogate pair has skipped one unit too many, and that unit counts towards
  // the length: start 1 in a two-unit character skips 2, so a length of 3 takes 2 more.
  Skip(rest, skipped > start && start > 0 ? length - 1 : length);
  return text.substr(0, text.size() - rest.size());
}

}  // namespace tavi
