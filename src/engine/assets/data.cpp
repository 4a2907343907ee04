/*
 * Turns YAML text into a tree of Data values and reads them as texts, numbers, flags, lists or
 * maps. yaml-cpp parses the text, and Builder copies its nodes depth first, so no YAML node is
 * needed afterwards. Each value carries its file and line, which lets a reader that meets the
 * wrong kind fail with the place of the mistake.
 */
#include "engine/assets/data.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "engine/core/parse.h"

namespace tavi {

class Data::Builder {
 public:
  // One copy of the name is shared by the whole tree.
  explicit Builder(std::string file) : file_(std::make_shared<const std::string>(std::move(file))) {}

  Data Build(const YAML::Node& node, int line, int depth) const {
    Data data;
    data.file_ = file_;
    data.line_ = line;
    // An alias can name its own ancestor.
    if (depth > kMaxDepth) data.Fail("nested too deeply");
    // A node that is none of the three, such as a key with nothing after it, stays Null.
    if (node.IsScalar()) {
      data.kind_ = Kind::Text;
      data.text_ = node.Scalar();
    } else if (node.IsSequence()) {
      data.kind_ = Kind::List;
      for (const YAML::Node& item : node) data.children_.push_back(Build(item, item.Mark().line + 1, depth + 1));
    } else if (node.IsMap()) {
      data.kind_ = Kind::Map;
      for (const auto& pair : node) {
        // A map's value takes the line of its key, even when it begins further down. yaml-cpp
        // counts lines from 0, hence the 1.
        Data value = Build(pair.second, pair.first.Mark().line + 1, depth + 1);
        value.key_ = pair.first.Scalar();
        // The value is not in the list yet, so a match is an earlier key, and the error names the
        // line of the second.
        if (data.Find(value.key_)) value.Fail(fmt::format("\"{}\" is given twice", value.key_));
        data.children_.push_back(std::move(value));
      }
    }
    return data;
  }

 private:
  // The root has depth 0, so values at depth 64 still pass and those at 65 fail.
  static constexpr int kMaxDepth = 64;
  std::shared_ptr<const std::string> file_;
};

Data Data::Parse(std::string_view text, std::string file) {
  YAML::Node root;
  try {
    root = YAML::Load(std::string(text));
  } catch (const YAML::Exception& error) {
    throw DataError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
  return Builder(std::move(file)).Build(root, 1, 0);
}

const std::string& Data::Text() const {
  if (!IsText()) Fail("expected a single value");
  return text_;
}

float Data::Float() const {
  const std::optional<float> number = ParseNumber(Text());
  if (!number) Fail(fmt::format("\"{}\" is not a number", text_));
  return *number;
}

int Data::Int() const {
  const std::optional<int> number = ParseNumber<int>(Text());
  if (!number) Fail(fmt::format("\"{}\" is not a whole number", text_));
  return *number;
}

bool Data::Bool() const {
  // Just these two spellings pass; "yes", "on" and "True" are refused.
  if (Text() != "true" && text_ != "false") Fail(fmt::format("\"{}\" is neither true nor false", text_));
  return text_ == "true";
}

const std::vector<Data>& Data::Items() const {
  if (!IsList() && !IsNull()) Fail("expected a list");
  return children_;
}

const std::vector<Data>& Data::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected keys and values");
  return children_;
}

const Data* Data::Find(std::string_view key) const {
  // Entries() throws for a text or a list, while Null simply has no match.
  const auto found = std::ranges::find(Entries(), key, &Data::key_);
  return found == children_.end() ? nullptr : &*found;
}

const Data& Data::At(std::string_view key) const {
  const Data* value = Find(key);
  if (!value) Fail(fmt::format("\"{}\" is missing", key));
  return *value;
}

// A Data that Parse did not make has no file, and its message begins with ":0:".
void Data::Fail(std::string_view problem) const {
  throw DataError(fmt::format("{}:{}: {}", file_ ? *file_ : "", line_, problem));
}

}  // namespace tavi
