#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"

namespace tavi {

/// Calls back after some game seconds. Unlike a routine, this outlasts its owner's deactivation and a stop-all.
/// A `name` lets it be cancelled.
void CallLater(float seconds, Callback<> callback, std::string name = {});
void CancelCalls(Owner owner, std::string_view name);

/// The engine's side: makes the calls whose time has come.
void RunDueCalls();

}  // namespace tavi
