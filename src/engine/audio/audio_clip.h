#pragma once

#include <string>
#include <string_view>

namespace tavi {

class Data;
class Node;

/// A baked sound, or none. It is only a name and a length, so it is cheap to load and to copy.
class AudioClip {
 public:
  /// None, without a word, when there is no sound of that exact name.
  static AudioClip Load(std::string_view name);

  explicit operator bool() const { return !name_.empty(); }
  const std::string& Name() const { return name_; }
  /// In seconds; 0 for none.
  float Length() const { return length_; }

  friend bool operator==(const AudioClip&, const AudioClip&) = default;

 private:
  std::string name_;
  float length_ = 0;
};

/// Scene data gives a clip by its name.
void Read(const Data& data, AudioClip& clip, const Node& origin);

}  // namespace tavi
