#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavi {

/// A mistake in a data file. Its message begins with the file and the line.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A value of a YAML (or JSON) text that knows where it was written. Reading it as the wrong kind throws DataError.
class Data {
 public:
  static Data Parse(std::string_view text, std::string file);

  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsText() const { return kind_ == Kind::Text; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }

  const std::string& Text() const;
  float Float() const;
  int Int() const;
  bool Bool() const;
  /// A list's items. Null is an empty list.
  const std::vector<Data>& Items() const;
  /// A map's values in their written order, each with its Key(). Null is an empty map.
  const std::vector<Data>& Entries() const;
  const std::string& Key() const { return key_; }
  /// Null when the map has no such key.
  const Data* Find(std::string_view key) const;
  const Data& At(std::string_view key) const;

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  enum class Kind { Null, Text, List, Map };
  class Builder;

  Kind kind_ = Kind::Null;
  int line_ = 0;
  std::shared_ptr<const std::string> file_;
  std::string key_;
  std::string text_;
  std::vector<Data> children_;
};

}  // namespace tavi
