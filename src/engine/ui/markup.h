#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace tavi {

struct StyledCharacter {
  char32_t character = 0;
  std::optional<Color> color;  ///< Empty outside markup.
};

/// Reads a text in which `<color=#rrggbb>` or `<color=#rrggbbaa>` colours all up to its `</color>`. Those may nest;
/// anything else in angle brackets is plain text.
std::vector<StyledCharacter> ReadMarkup(std::string_view text);

}  // namespace tavi
