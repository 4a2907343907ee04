#include "bake/core/source.h"

#include <fmt/format.h>

#include "bake/core/files.h"

namespace tavi::bake {

std::string Location::Text() const { return line > 0 ? fmt::format("{}:{}", file, line) : file; }

SourceError::SourceError(const Location& where, std::string_view message)
    : std::runtime_error(fmt::format("{}: {}", where.Text(), message)) {}

Content::Content(const fs::path& folder) {
  // A missing folder counts as empty content, not as an error.
  if (!fs::exists(folder)) return;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    // Only the file's own name is tested for a leading dot, not the folders above it.
    if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
    const std::string path = entry.path().lexically_relative(folder).generic_string();
    sources_[path] = {path, ReadFile(entry.path())};
  }
}

const Source* Content::Find(std::string_view path) const {
  const auto found = sources_.find(path);
  return found == sources_.end() ? nullptr : &found->second;
}

std::vector<const Source*> Content::WithEnding(std::string_view ending) const {
  std::vector<const Source*> found;
  for (const auto& [path, source] : sources_) {
    if (path.ends_with(ending)) found.push_back(&source);
  }
  return found;
}

}  // namespace tavi::bake
