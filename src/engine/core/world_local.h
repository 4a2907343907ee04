#pragma once

#include <utility>

namespace tavi {

namespace detail {
void AtWorldEnd(void* local, void (*reset)(void*));
void ResetWorldLocals();
}  // namespace detail

/// Static state that is made on first use and goes with the world, so that every test starts afresh.
/// A static Ref needs no such wrapper: it empties by itself.
template <class T>
class WorldLocal {
 public:
  constexpr WorldLocal() = default;
  WorldLocal(const WorldLocal&) = delete;
  WorldLocal& operator=(const WorldLocal&) = delete;

  T& operator*() {
    if (!value_) {
      value_ = new T();
      detail::AtWorldEnd(this,
                         [](void* local) { delete std::exchange(static_cast<WorldLocal*>(local)->value_, nullptr); });
    }
    return *value_;
  }
  T* operator->() { return &**this; }

 private:
  T* value_ = nullptr;  // Raw, so that a WorldLocal has no static destructor to be ordered.
};

}  // namespace tavi
