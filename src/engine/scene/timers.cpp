/*
 * Keeps the world's delayed calls in one list, where an empty callback marks an entry that
 * RunDueCalls erases at its end.
 */
#include "engine/scene/timers.h"

#include <vector>

#include "engine/core/time.h"
#include "engine/core/world_local.h"

namespace tavi {
namespace {

struct Timer {
  Time::Deadline due;
  Callback<> callback;
  std::string name;
};
WorldLocal<std::vector<Timer>> timers;

}  // namespace

void CallLater(float seconds, Callback<> callback, std::string name) {
  timers->push_back({Time::Deadline(seconds), std::move(callback), std::move(name)});
}

void CancelCalls(Owner owner, std::string_view name) {
  for (Timer& timer : *timers) {
    // Emptied, not erased, so a cancel from inside a running callback does not shift the indices
    // of RunDueCalls.
    if (timer.callback.GetOwner() == owner && timer.name == name) timer.callback = {};
  }
}

void RunDueCalls() {
  // By index, as a callback may add timers and so move the list; for the same reason it is taken
  // out of its entry before it runs.
  for (std::size_t i = 0; i < timers->size(); ++i) {
    if ((*timers)[i].due.Passed()) std::exchange((*timers)[i].callback, {})();
  }
  std::erase_if(*timers, [](const Timer& timer) { return !timer.callback; });
}

}  // namespace tavi
