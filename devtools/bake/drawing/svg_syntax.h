#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "bake/core/source.h"
#include "engine/core/math.h"

namespace tavi::bake {

/// The attributes that make an element a resource of its own.
inline constexpr std::array kPieceMarks{"data-sprite", "data-backdrop", "data-texture", "data-raw", "data-rig"};
/// Those that make it a part of the rig around it.
inline constexpr std::array kPartMarks{"data-bone", "data-slot", "data-cast"};

inline bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::ranges::find(words, word) != words.end();
}

/// Whether the bake reads this "data-" attribute.
bool IsKnownMark(std::string_view attribute);

/// Whether a paint attribute holds a "#…" that is no colour, which would quietly draw black.
bool IsBadColour(std::string_view attribute, std::string_view value);

/// Reads "1 2,3-4".
std::vector<float> ParseNumbers(std::string_view text, const Location& where);
Affine ParseTransform(std::string_view text, const Location& where);
std::string FormatTransform(const Affine& transform);

}  // namespace tavi::bake
