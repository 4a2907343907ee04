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
    Open(topic)->passing.Add(owner, std::move(function));
  }

  /// A listener that Clear() leaves alone.
  template <class... Args, class Who, class Function>
  static void AddPermanentListener(Topic<Args...> topic, Who owner, Function function) {
    Open(topic)->permanent.Add(owner, std::move(function));
  }

  template <class... Args>
  static void RemoveListener(Topic<Args...> topic, Owner owner) {
    Open(topic)->permanent.Remove(owner);
    Open(topic)->passing.Remove(owner);
  }

  template <class... Args>
  static void Dispatch(Topic<Args...> topic, std::type_identity_t<Args>... args) {
    Open(topic)->permanent.Raise(args...);
    Open(topic)->passing.Raise(args...);
  }

  static void Clear();

 private:
  struct Channel {
    virtual ~Channel() = default;
    virtual void ClearPassing() = 0;
  };

  template <class... Args>
  struct TypedChannel final : Channel {
    void ClearPassing() override { passing.Clear(); }
    Event<Args...> permanent, passing;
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
