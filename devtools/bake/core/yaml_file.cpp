/*
 * Wraps yaml-cpp so that a wrong kind of node, a repeated key or an unknown key ends in an error
 * with its source line. Map lookups and key checks go through `Entries`, which resolves merges and
 * refuses repeated keys, so these rules hold for both. The source is kept by reference and must
 * outlive the object.
 */
#include "bake/core/yaml_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "bake/core/text.h"
#include "engine/core/parse.h"

namespace tavi::bake {
namespace {

YAML::Node Parse(const Source& source) {
  try {
    return YAML::Load(source.text);
  } catch (const YAML::Exception& error) {
    // yaml-cpp counts lines from 0. An error without a position has line -1, which becomes 0, the
    // file as a whole.
    throw SourceError(source.At(error.mark.line + 1), error.msg);
  }
}

}  // namespace

YamlFile::YamlFile(const Source& source) : source_(source), root_(Parse(source)) {}

Location YamlFile::At(const YAML::Node& node) const { return source_.At(node ? node.Mark().line + 1 : 0); }

void YamlFile::Fail(const YAML::Node& node, std::string_view message) const { throw SourceError(At(node), message); }

std::string YamlFile::Text(const YAML::Node& node) const {
  if (!node || !node.IsScalar()) Fail(node, "expected a text");
  return node.Scalar();
}

float YamlFile::Number(const YAML::Node& node) const {
  if (!node || !node.IsScalar()) Fail(node, "expected a number");
  const std::optional<float> number = ParseNumber(node.Scalar());
  if (!number) Fail(node, fmt::format("expected a number, not \"{}\"", node.Scalar()));
  return *number;
}

bool YamlFile::Flag(const YAML::Node& node) const {
  bool flag = false;
  // yaml-cpp also takes words such as yes, no, on and off.
  if (!node || !YAML::convert<bool>::decode(node, flag)) Fail(node, "expected true or false");
  return flag;
}

std::vector<YamlFile::Entry> YamlFile::Entries(const YAML::Node& map) const {
  if (!map || map.IsNull()) return {};
  if (!map.IsMap()) Fail(map, "expected keys with values");
  std::vector<Entry> entries;
  std::set<std::string> keys;
  for (const auto& entry : map) {
    const std::string key = Text(entry.first);
    if (!keys.insert(key).second) Fail(entry.first, fmt::format("\"{}\" is written twice", key));
    // `<<` joins `keys`, so writing it twice is an error, but it is never returned as an entry.
    if (key != "<<") entries.push_back({entry.first, entry.second});
  }
  if (!keys.contains("<<")) return entries;
  // `Items` lets `<<` name one map or a list of them. The recursion resolves merges inside a
  // merged map first.
  for (const YAML::Node& merged : Items(map["<<"])) {
    for (const Entry& entry : Entries(merged)) {
      // A key already present wins: {a: 1, <<: [{a: 2, b: 3}, {b: 4}]} gives a = 1 and b = 3.
      if (keys.insert(entry.key.Scalar()).second) entries.push_back(entry);
    }
  }
  return entries;
}

YAML::Node YamlFile::Find(const YAML::Node& map, std::string_view key) const {
  for (const Entry& entry : Entries(map)) {
    if (entry.key.Scalar() == key) return entry.value;
  }
  // Undefined, not null, so that callers can tell a missing key from one written without a value.
  return YAML::Node(YAML::NodeType::Undefined);
}

std::vector<YAML::Node> YamlFile::Items(const YAML::Node& node) {
  if (!node || node.IsNull()) return {};
  // A single value or map may stand where a list is expected, and becomes a list of one.
  if (!node.IsSequence()) return {node};
  std::vector<YAML::Node> items;
  for (const YAML::Node& item : node) items.push_back(item);
  return items;
}

void YamlFile::AllowKeys(const YAML::Node& map, std::initializer_list<std::string_view> keys) const {
  for (const Entry& entry : Entries(map)) {
    // Merged keys are checked as well, while `<<` itself need not be listed.
    if (std::ranges::find(keys, entry.key.Scalar()) != keys.end()) continue;
    Fail(entry.key, fmt::format("unknown key \"{}\" (known: {})", entry.key.Scalar(), fmt::join(keys, ", ")));
  }
}

}  // namespace tavi::bake
