#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// The binary form of baked data. A struct that holds strings or lists names its members once, in
/// `void Fields(auto& io)`, for both directions. Plain values are stored as they lie in memory.
namespace tavi::archive {

template <class T>
concept Plain = std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>;

class Writer {
 public:
  template <class... T>
  void operator()(const T&... values) {
    (Put(values), ...);
  }
  std::string bytes;

 private:
  template <class T>
  void Put(const T& value) {
    if constexpr (Plain<T>) {
      bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else if constexpr (requires { value.first; }) {
      (*this)(value.first, value.second);
    } else if constexpr (requires { value.begin(); }) {
      Put(static_cast<std::uint32_t>(value.size()));
      for (const auto& item : value) Put(item);
    } else {
      const_cast<T&>(value).Fields(*this);
    }
  }
};

/// Throws std::runtime_error when the bytes end early.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}
  template <class... T>
  void operator()(T&... values) {
    (Get(values), ...);
  }
  std::string_view Rest() const { return rest_; }

 private:
  void Need(std::size_t size) const {
    if (size > rest_.size()) throw std::runtime_error("the data ends early");
  }
  std::string_view Take(std::size_t size) {
    Need(size);
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
  }
  std::size_t Count() {
    std::uint32_t count = 0;
    Get(count);
    Need(count);
    return count;
  }
  void Get(bool& flag) { flag = Take(1)[0] != 0; }
  void Get(std::string& text) { text = Take(Count()); }
  template <class T>
  void Get(std::vector<T>& list) {
    list.resize(Count());
    for (T& item : list) Get(item);
  }
  template <class T>
  void Get(std::map<std::string, T, std::less<>>& table) {
    for (std::size_t left = Count(); left > 0; --left) Get(table[std::string(Take(Count()))]);
  }
  template <class T>
  void Get(T& value) {
    if constexpr (Plain<T>) {
      std::memcpy(static_cast<void*>(&value), Take(sizeof value).data(), sizeof value);
    } else {
      value.Fields(*this);
    }
  }

  std::string_view rest_;
};

/// FNV-1a.
inline std::uint32_t Checksum(std::string_view bytes) {
  std::uint32_t sum = 2166136261;
  for (const unsigned char byte : bytes) sum = (sum ^ byte) * 16777619;
  return sum;
}

/// `format` names the layout and its version, so that stale or foreign bytes are refused.
template <class T>
std::string Encode(std::string_view format, const T& value) {
  Writer body, whole{std::string(format)};
  body(value);
  whole(Checksum(body.bytes));
  return whole.bytes + body.bytes;
}

/// Throws std::runtime_error unless the bytes are just as Encode made them.
template <class T>
T Decode(std::string_view format, std::string_view bytes) {
  if (!bytes.starts_with(format)) {
    const std::string_view name = format.substr(0, format.find_last_not_of(" \n") + 1);
    throw std::runtime_error("not in the format \"" + std::string(name) + "\"");
  }
  Reader reader(bytes.substr(format.size()));
  std::uint32_t checksum = 0;
  reader(checksum);
  if (checksum != Checksum(reader.Rest())) throw std::runtime_error("the data fails its checksum");
  T value;
  reader(value);
  return value;
}

}  // namespace tavi::archive
