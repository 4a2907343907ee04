#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavi::bake {

/// A place in the sources. Lines count from 1; 0 is the file as a whole.
struct Location {
  std::string file;
  int line = 0;
  /// "content/level1/bath.svg:12"
  std::string Text() const;
};

/// A mistake that an author can mend. It reads "file:line: message".
class SourceError : public std::runtime_error {
 public:
  SourceError(const Location& where, std::string_view message);
};

/// One file of the content folder.
struct Source {
  std::string path;  ///< Below the content folder: "level1/bath.svg".
  std::string text;

  /// The path as messages give it.
  std::string ShownPath() const { return "content/" + path; }
  Location At(int line = 0) const { return {ShownPath(), line}; }
  /// The path without `ending`, which it must have.
  std::string Without(std::string_view ending) const { return path.substr(0, path.size() - ending.size()); }
};

/// Every source, read once.
class Content {
 public:
  explicit Content(const std::filesystem::path& folder);

  const Source* Find(std::string_view path) const;
  /// In the order of their paths.
  std::vector<const Source*> WithEnding(std::string_view ending) const;

 private:
  std::map<std::string, Source, std::less<>> sources_;
};

}  // namespace tavi::bake
