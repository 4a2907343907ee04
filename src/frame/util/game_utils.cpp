/*
 * Small helpers that cut a string at a separator, capitalise its first letter and run a callback
 * after a wait.
 */
#include "frame/util/game_utils.h"

#include <cctype>

namespace tavi::GameUtils {

std::string StringExtensions::FormerPart(std::string_view str, std::string_view separator, bool includeSeparator) {
  const std::size_t at = str.find(separator);
  // A separator at the very start counts as not found. "a/b/c" cut at "/" gives "a", or "a/" with
  // the separator.
  if (at == 0 || at == std::string_view::npos) return {};
  return std::string(str.substr(0, includeSeparator ? at + 1 : at));
}

std::string StringExtensions::LatterPart(std::string_view str, std::string_view separator, bool includeSeparator) {
  const std::size_t at = str.rfind(separator);
  // Searching from the end, "a/b/c" gives "c", or "/c" with the separator.
  if (at == 0 || at == std::string_view::npos) return {};
  return std::string(str.substr(includeSeparator ? at : at + separator.size()));
}

std::string StringExtensions::FirstCharToUpper(std::string input) {
  // The cast matters because std::toupper is undefined for negative char values other than EOF.
  if (!input.empty()) input[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(input[0])));
  return input;
}

Routine Util::DelayCall(float seconds, Callback<> callback) {
  co_await Seconds(seconds);
  callback();
}

}  // namespace tavi::GameUtils
