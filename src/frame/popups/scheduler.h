#pragma once

#include <string_view>

#include "engine/scene/singleton.h"

namespace tavi {

/// The place for keyed repeating calls. The game has none, so it accepts them and runs nothing.
class Scheduler final : public Singleton<Scheduler, Lifetime::Scene> {
 public:
  void Schedule(std::string_view /*key*/, const Callback<>& /*function*/) {}
  void Schedule(std::string_view /*key*/, float /*interval*/, const Callback<>& /*function*/) {}
  void Schedule(std::string_view /*key*/, float /*interval*/, int /*times*/, const Callback<>& /*function*/) {}
  void Pause() {}
  void Resume() {}
  bool CheckScheduler(std::string_view /*key*/, const Callback<>& /*function*/) const { return true; }
};

}  // namespace tavi
