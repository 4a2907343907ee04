#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/argument.h"

namespace tavi {

struct MethodInfo;

/// A listener given in scene data: a described method of some component.
struct Binding {
  Ref<Component> target;
  const MethodInfo* method = nullptr;
  std::optional<Argument> fixed;  ///< Passed in place of the event's own arguments.

  void Call(Arguments raised) const;
};

/// A list of listeners, each dropped with its owner. It may be changed while it is raised: a listener that is removed
/// is not called any more, and one that is added waits for the next time.
template <class... Args>
class Event {
 public:
  /// `Add(this, &Type::Method)` or `Add(this, [this] { … })`.
  template <class Who, class Function>
  void Add(Who owner, Function function) {
    Add({owner, std::move(function)});
  }
  void Add(Callback<Args...> listener) { Append(std::move(listener), false); }

  /// A listener that is removed just before its first call.
  template <class Who, class Function>
  void AddOnce(Who owner, Function function) {
    AddOnce({owner, std::move(function)});
  }
  void AddOnce(Callback<Args...> listener) { Append(std::move(listener), true); }

  void Remove(Owner owner) {
    RemoveIf([owner](const Listener& listener) { return listener.callback.GetOwner() == owner; });
  }
  /// Removes what code added. The bindings stay.
  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }

  bool HasListeners() const {
    for (const auto& listener : listeners_) {
      if (listener->Wanted()) return true;
    }
    return !bindings.empty();
  }

  /// Calls the bindings, then the listeners in the order they were added.
  void Raise(Args... args) {
    const auto listeners = listeners_;
    if (!bindings.empty()) {
      const std::array<Argument, sizeof...(Args)> raised{Argument(args)...};
      for (const Binding& binding : std::vector(bindings)) binding.Call(raised);
    }
    for (const auto& listener : listeners) {
      if (listener->removed) continue;
      listener->removed = listener->once;
      listener->callback(args...);
    }
  }

  std::vector<Binding> bindings;

 private:
  struct Listener {
    Callback<Args...> callback;
    bool once = false;
    bool removed = false;
    bool Wanted() const { return !removed && callback; }
  };

  void Append(Callback<Args...> callback, bool once) {
    RemoveIf([](const Listener& listener) { return !listener.Wanted(); });
    listeners_.push_back(std::make_shared<Listener>(std::move(callback), once));
  }

  template <class Predicate>
  void RemoveIf(Predicate unwanted) {
    std::erase_if(listeners_, [&](const auto& listener) { return listener->removed |= unwanted(*listener); });
  }

  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace tavi
