#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/event.h"
#include "engine/scene/routine.h"

namespace tavi {

/// A scene load under way. Awaiting it resumes once it has succeeded or failed.
class SceneLoad final : public Wait {
 public:
  enum class State { Pending, Loaded, Failed };

  explicit SceneLoad(std::shared_ptr<const State> state) : state_(std::move(state)) {}
  bool Failed() const { return *state_ == State::Failed; }
  Status Poll() override { return ReadyIf(*state_ != State::Pending); }

 private:
  std::shared_ptr<const State> state_;
};

/// One scene is open at a time. A scene that is missing or broken logs an error, and the running one stays.
namespace Scenes {

/// Replaces the scene at the start of the next step.
SceneLoad Load(std::string name);
/// Replaces it inside the call; for starting the game, not for use from a component.
bool LoadNow(std::string_view name);
bool Exists(std::string_view name);

const std::string& ActiveName();
/// The `index` in the scene's file, or -1.
int ActiveIndex();
/// Raised between the end of one scene and the waking of the next.
Event<>& OnUnloaded();
/// Raised with the new scene's name, after its Created and Enabled steps and before any Begin.
Event<std::string>& OnLoaded();

/// The engine's side: carries out the loads that were asked for.
void RunPendingLoads();

}  // namespace Scenes
}  // namespace tavi
