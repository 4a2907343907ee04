#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/scene/event.h"

namespace tavi {

/// The name of a message, with the types of its arguments:
/// `inline constexpr Topic<std::string, float> kSetProgress{"event_set_progress"};`
template <class... Args>
struct Topic {
  std::string_view name;
};

/// Carries messages between parts of the game that hold no reference to each other.
class Messenger {
 public:
  template <class... Args, class Who, class Function>
  static void AddListener(Topic<Args...> topic, Who owner, Function function) {
    Open(topic)->listeners.Add(owner, std::move(function));
  }

  template <class... Args>
  static void RemoveListener(Topic<Args...> topic, Owner owner) {
    Open(topic)->listeners.Remove(owner);
  }

  template <class... Args>
  static void Dispatch(Topic<Args...> topic, std::type_identity_t<Args>... args) {
    Open(topic)->listeners.Raise(args...);
  }

  /// Drops every listener, as a new scene begins.
  static void Clear();

 private:
  struct Channel {
    virtual ~Channel() = default;
    virtual void Clear() = 0;
  };

  template <class... Args>
  struct TypedChannel final : Channel {
    void Clear() override { listeners.Clear(); }
    Event<Args...> listeners;
  };

  struct Channels;
  static Channels& All();
  static std::unique_ptr<Channel>& Named(std::string_view name);
  [[noreturn]] static void ThrowMismatch(std::string_view name);

  template <class... Args>
  static TypedChannel<Args...>* Open(Topic<Args...> topic) {
    std::unique_ptr<Channel>& channel = Named(topic.name);
    if (!channel) channel = std::make_unique<TypedChannel<Args...>>();
    auto* typed = dynamic_cast<TypedChannel<Args...>*>(channel.get());
    if (!typed) ThrowMismatch(topic.name);
    return typed;
  }
};

}  // namespace tavi
