#pragma once

#include <any>
#include <span>
#include <string>
#include <type_traits>

#include "engine/core/ref.h"

namespace tavi {

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

/// A value on its way to a method that is called by name or through a bound event.
class Argument {
 public:
  template <class T>
  Argument(const T& value) {
    if constexpr (std::is_convertible_v<T, Ref<Object>>) {
      value_ = Ref<Object>(value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
      value_ = std::string(value);
    } else {
      value_ = value;
    }
  }

  /// An empty Ref is every kind of Ref.
  template <class T>
  bool Is() const {
    if constexpr (kIsRef<T>) {
      const auto* object = std::any_cast<Ref<Object>>(&value_);
      return object && (!*object || As<T>());
    } else {
      return value_.type() == typeid(T);
    }
  }

  template <class T>
  T As() const {
    if constexpr (kIsRef<T>) {
      return std::any_cast<Ref<Object>>(value_).As<std::remove_pointer_t<decltype(T().Get())>>();
    } else {
      return std::any_cast<T>(value_);
    }
  }

 private:
  std::any value_;
};

using Arguments = std::span<const Argument>;

}  // namespace tavi
