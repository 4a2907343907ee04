#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/node.h"

namespace tavi {

class CrosspromoNetwork;
class PrimaryNetwork;
class VideoNetwork;

/// What the game runs on. Only the two phones have a device side that the scripts talk to.
enum class RuntimePlatform { Android, IPhone, Desktop, Editor };

enum class Reachability { None, Carrier, LocalArea };

/// An argument or a result of a call to the device side. The first alternative is both "no result" and null.
using DeviceValue = std::variant<std::monostate, bool, int, std::int64_t, float, std::string>;

/// The device side has no such class or method, or the call went wrong there.
class DeviceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An object of the device side, whose methods are called by name.
class DeviceObject : public Object {
 public:
  /// Throws DeviceError.
  virtual DeviceValue Invoke(std::string_view method, std::span<const DeviceValue> arguments) = 0;

  /// A null result reads as false, 0 or "".
  template <class Result = std::monostate, class... Args>
  Result Call(std::string_view method, Args... arguments) {
    const DeviceValue result = Invoke(method, std::array<DeviceValue, sizeof...(Args)>{std::move(arguments)...});
    const Result* typed = std::get_if<Result>(&result);
    return typed ? *typed : Result{};
  }
};

/// All that lies beyond the game on a phone: the system's services and the ad networks. It runs on real time and never
/// calls back inside a call. Its answers are messages by name to the object whose name it was given.
class DeviceSide : public Component {
 public:
  /// Empty in a world that was started without one.
  static Ref<DeviceSide> Current() { return current_; }
  /// A world without a device side counts as the editor.
  static RuntimePlatform RunsOn();
  static bool OnPhone();

  virtual RuntimePlatform Kind() const = 0;
  virtual Reachability Internet() const = 0;
  /// The object in a static field of a class. Throws DeviceError.
  virtual Ref<DeviceObject> StaticField(std::string_view className, std::string_view field) = 0;

  virtual Ref<PrimaryNetwork> Primary() = 0;
  virtual Ref<VideoNetwork> Video() = 0;
  virtual Ref<CrosspromoNetwork> Crosspromo() = 0;

 protected:
  /// Makes this the current one, for the rest of the game.
  void Created() override;

 private:
  static inline Ref<DeviceSide> current_;
};

}  // namespace tavi
