#pragma once

#include <yaml-cpp/yaml.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "bake/core/source.h"

namespace tavi::bake {

/// A parsed YAML source. Its readers throw a SourceError that names the node's line. Use it on one thread at a time.
class YamlFile {
 public:
  struct Entry {
    YAML::Node key;
    YAML::Node value;
  };

  explicit YamlFile(const Source& source);

  const YAML::Node& Root() const { return root_; }
  Location At(const YAML::Node& node) const;
  [[noreturn]] void Fail(const YAML::Node& node, std::string_view message) const;

  std::string Text(const YAML::Node& node) const;
  float Number(const YAML::Node& node) const;
  bool Flag(const YAML::Node& node) const;
  /// A map's entries as written, then those that `<<` merges in. An absent or empty node has none; a key written twice
  /// is an error.
  std::vector<Entry> Entries(const YAML::Node& map) const;
  /// The value of one of those entries, or an absent node.
  YAML::Node Find(const YAML::Node& map, std::string_view key) const;
  /// A list's items; anything else is a list of itself.
  static std::vector<YAML::Node> Items(const YAML::Node& node);
  /// Refuses any other key of a map.
  void AllowKeys(const YAML::Node& map, std::initializer_list<std::string_view> keys) const;

 private:
  const Source& source_;
  YAML::Node root_;
};

}  // namespace tavi::bake
