#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <typeinfo>

namespace tavi {

class Component;
class Node;
class Object;

namespace detail {

struct Handle {
  std::uint32_t index = 0;  // Slot 0 is always empty.
  std::uint32_t generation = 0;
};

struct ObjectSlot {
  Object* object = nullptr;
  std::uint32_t generation = 0;
};

extern constinit ObjectSlot* objectSlots;

inline Object* Resolve(Handle handle) {
  const ObjectSlot& slot = objectSlots[handle.index];
  return slot.generation == handle.generation ? slot.object : nullptr;
}

[[noreturn]] void ThrowEmptyRef();

}  // namespace detail

/// Anything that a Ref can point at, and so anything that can own a callback.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// How the log names this object.
  virtual std::string Label() const;

 protected:
  /// Empties every Ref to this object, ahead of its memory being freed.
  void Expire();

 private:
  template <class>
  friend class Ref;
  detail::Handle handle_;
};

/// A weak handle: it reads as empty once its object is destroyed, and using an empty one throws.
/// A component converts to its node, so a tool can be passed wherever a node is wanted.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* object) : handle_(object ? static_cast<const Object*>(object)->handle_ : detail::Handle{}) {}
  template <std::derived_from<T> U>
  Ref(Ref<U> other) : handle_(other.handle_) {}
  template <class U>
    requires(std::same_as<T, Node> && std::derived_from<U, Component>)
  Ref(U* component) : Ref(component ? component->node() : Ref()) {}
  template <class U>
    requires(std::same_as<T, Node> && std::derived_from<U, Component>)
  Ref(Ref<U> component) : Ref(component.Get()) {}

  /// Null when empty. The pointer stays readable until the step ends; never keep it.
  T* Get() const { return static_cast<T*>(detail::Resolve(handle_)); }
  T& operator*() const {
    T* object = Get();
    if (!object) detail::ThrowEmptyRef();
    return *object;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return detail::Resolve(handle_) != nullptr; }

  /// Empty unless the object is a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  friend bool operator==(Ref a, Ref b) { return detail::Resolve(a.handle_) == detail::Resolve(b.handle_); }

 private:
  template <class>
  friend class Ref;
  detail::Handle handle_;
};

/// Whose life a callback shares.
using Owner = Ref<Object>;

/// A class's name as scene data writes it: "CanvasDrag", "Level1.GameViewController".
std::string TypeName(const std::type_info& type);

void ReportFault(const Object* culprit, const std::exception& fault);

/// Runs game code. What it throws is logged under the culprit's name, and the game goes on.
template <class Action>
void Guarded(const Object* culprit, Action&& action) {
  try {
    action();
  } catch (const std::exception& fault) {
    ReportFault(culprit, fault);
  }
}

}  // namespace tavi
