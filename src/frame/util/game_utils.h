#pragma once

#include <string>
#include <string_view>

#include "engine/scene/routine.h"

namespace tavi::GameUtils {

/// The two parts are empty unless the separator occurs after the text's start.
namespace StringExtensions {

/// Before the separator's first occurrence; `includeSeparator` adds only its first character.
std::string FormerPart(std::string_view str, std::string_view separator, bool includeSeparator = false);
/// After its last occurrence.
std::string LatterPart(std::string_view str, std::string_view separator, bool includeSeparator = false);
std::string FirstCharToUpper(std::string input);

}  // namespace StringExtensions

namespace Util {

/// Start it on a component of your own.
Routine DelayCall(float seconds, Callback<> callback);

}  // namespace Util
}  // namespace tavi::GameUtils
