#pragma once

#include <limits>
#include <string_view>

/// Texts are stored as UTF-8. Their lengths, and positions in them, count the 16-bit units of their UTF-16 form.
namespace tavi {

/// Takes the first character off a text that is not empty. A broken byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

constexpr int Utf16Length(char32_t character) { return character > 0xFFFF ? 2 : 1; }
int Utf16Length(std::string_view text);

/// Clamps to the text. A character that a cut would split goes whole to the part before the cut.
std::string_view Utf16Substring(std::string_view text, int start, int length = std::numeric_limits<int>::max());

}  // namespace tavi
