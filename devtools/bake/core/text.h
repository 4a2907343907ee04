#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavi::bake {

inline constexpr std::string_view kSpaces = " \t\r\n";

std::string_view Trim(std::string_view text, std::string_view unwanted = kSpaces);

/// Cuts at any of the separators, trims the pieces and drops the empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view separators = kSpaces);

std::string Lowercase(std::string text);

}  // namespace tavi::bake
