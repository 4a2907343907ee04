#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "bridge/device/device_side.h"

namespace tavi {

/// A device object made of named functions. A call must match one in its name and in all its argument types.
class MethodTable final : public DeviceObject {
 public:
  /// The function takes its arguments by value or const reference, and returns nothing or a DeviceValue's alternative.
  template <class Function>
  void Add(std::string name, Function function) {
    AddTyped(std::move(name), std::function(std::move(function)));
  }

  DeviceValue Invoke(std::string_view method, std::span<const DeviceValue> arguments) override;

 private:
  using Values = std::span<const DeviceValue>;

  struct Method {
    std::vector<std::size_t> types;
    std::function<DeviceValue(Values)> run;
  };

  template <class Result, class... Parameters>
  void AddTyped(std::string name, std::function<Result(Parameters...)> function) {
    const auto run = [function](Values values) {
      return Run(function, values, std::index_sequence_for<Parameters...>());
    };
    methods_.emplace(std::move(name), Method{{DeviceValue(std::decay_t<Parameters>()).index()...}, run});
  }

  template <class Result, class... Parameters, std::size_t... kIndex>
  static DeviceValue Run(const std::function<Result(Parameters...)>& function, [[maybe_unused]] Values values,
                         std::index_sequence<kIndex...>) {
    if constexpr (std::is_void_v<Result>) {
      function(std::get<std::decay_t<Parameters>>(values[kIndex])...);
      return {};
    } else {
      return function(std::get<std::decay_t<Parameters>>(values[kIndex])...);
    }
  }

  std::multimap<std::string, Method, std::less<>> methods_;
};

}  // namespace tavi
