/*
 * Keeps one channel for each message name, in a map that goes with the world.
 */
#include "engine/scene/messenger.h"

#include <map>
#include <stdexcept>

#include "engine/core/world_local.h"

namespace tavi {

struct Messenger::Channels : std::map<std::string, std::unique_ptr<Channel>> {};

Messenger::Channels& Messenger::All() {
  static WorldLocal<Channels> channels;
  return *channels;
}

// A new name gets an empty pointer here, which Open() fills with a channel of the caller's
// argument types. Those types then hold for that name.
std::unique_ptr<Messenger::Channel>& Messenger::Named(std::string_view name) { return All()[std::string(name)]; }

void Messenger::Clear() {
  for (auto& [name, channel] : All()) channel->ClearPassing();
}

void Messenger::ThrowMismatch(std::string_view name) {
  throw std::logic_error("the message \"" + std::string(name) + "\" is used with different arguments");
}

}  // namespace tavi
