#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tavi::bake {

namespace fs = std::filesystem;

/// Throws std::runtime_error when the file cannot be read.
std::string ReadFile(const fs::path& path);

/// Other processes see the old file or the whole new one, never a part.
void WriteFile(const fs::path& path, std::string_view bytes);

/// An unused path in the same folder, with the same extension.
fs::path TemporaryBeside(const fs::path& path);

}  // namespace tavi::bake
