#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace tavi {

class Routine;

/// Something to run later, for as long as its owner lives: `{this, [this] { … }}` or `{this, &Type::Method}`.
/// The function may leave out all the arguments, and a method that is a routine is started on the owner.
template <class... Args>
class Callback {
 public:
  Callback() = default;

  template <class Function>
    requires(!std::is_member_pointer_v<Function>)
  Callback(Owner owner, Function function) : owner_(owner) {
    if constexpr (std::is_invocable_v<Function&, Args...>) {
      static_assert(!std::is_same_v<std::invoke_result_t<Function&, Args...>, Routine>, "Start() the routine");
      Keep(std::move(function));
    } else {
      static_assert(!std::is_same_v<std::invoke_result_t<Function&>, Routine>, "Start() the routine");
      Keep([inner = std::move(function)](Args...) mutable { inner(); });
    }
  }

  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  Callback(T* owner, Method method) : owner_(owner) {
    if constexpr (std::is_invocable_v<Method, T*, Args...>) {
      Keep([owner, method](Args... args) { Run(owner, method, std::forward<Args>(args)...); });
    } else {
      Keep([owner, method](Args...) { Run(owner, method); });
    }
  }

  /// False when there is nothing to call, or its owner is gone.
  explicit operator bool() const { return owner_ && function_; }
  Owner GetOwner() const { return owner_; }

  /// Does nothing when false. It may replace itself while it runs, and what it throws is logged, not passed on.
  void operator()(Args... args) const {
    if (!*this) return;
    Guarded(owner_.Get(), [&, function = function_] { (*function)(std::forward<Args>(args)...); });
  }

 private:
  using Erased = std::function<void(Args...)>;

  void Keep(Erased function) { function_ = std::make_shared<Erased>(std::move(function)); }

  template <class T, class Method, class... Given>
  static void Run(T* owner, Method method, Given&&... given) {
    if constexpr (std::is_same_v<std::invoke_result_t<Method, T*, Given...>, Routine>) {
      owner->Start((owner->*method)(std::forward<Given>(given)...));
    } else {
      (owner->*method)(std::forward<Given>(given)...);
    }
  }

  Owner owner_;
  std::shared_ptr<Erased> function_;  // Shared, so that a call can keep it alive without copying what it captured.
};

}  // namespace tavi
