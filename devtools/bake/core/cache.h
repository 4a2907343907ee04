#pragma once

#include <atomic>
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "bake/core/files.h"

namespace tavi::bake {

/// A digest of everything that a result depends on. Begin with the baker's name and version, and raise the version
/// whenever the same input should give another result: `Key("voice 2", speaker, sentence, pitch)`.
class Key {
 public:
  template <class... T>
  explicit Key(std::string_view baker, const T&... inputs) {
    Add(baker, inputs...);
  }

  /// Takes texts and numbers.
  template <class... T>
  Key& Add(const T&... inputs) {
    (AddOne(inputs), ...);
    return *this;
  }

  /// 32 hexadecimal digits.
  std::string Digest() const;

 private:
  void AddOne(std::string_view bytes);
  template <class T>
    requires std::is_arithmetic_v<T>
  void AddOne(T number) {
    AddOne({reinterpret_cast<const char*>(&number), sizeof number});
  }

  std::string inputs_;
};

/// Results by their keys. Any number of threads and processes may share one folder, and it may be deleted between
/// bakes.
class Cache {
 public:
  /// `onMade` hears the number of results made so far, on the thread that made the last.
  explicit Cache(fs::path folder, std::function<void(int)> onMade = {});

  /// The file with the result, which `make` is asked for unless it is there. `extension` has its dot.
  fs::path File(const Key& key, std::string_view extension, const std::function<std::string()>& make);
  std::string Bytes(const Key& key, const std::function<std::string()>& make);

  /// For results that are made in batches: ask, make the missing ones, and put them in.
  bool Has(const Key& key, std::string_view extension) const;
  fs::path Put(const Key& key, std::string_view extension, std::string_view bytes);
  fs::path PathOf(const Key& key, std::string_view extension) const;

  int Made() const { return made_; }

 private:
  fs::path folder_;
  std::function<void(int)> onMade_;
  std::atomic<int> made_ = 0;
};

}  // namespace tavi::bake
