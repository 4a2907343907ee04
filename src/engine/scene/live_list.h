#pragma once

#include <vector>

#include "engine/core/world_local.h"
#include "engine/scene/node.h"

namespace tavi {

/// The live components of one kind, in the order they were enabled, for a pass over them all. It goes with the world.
template <class T>
class LiveList {
 public:
  /// From the component's Enabled step. It drops out by itself.
  void Add(Ref<T> component) {
    std::erase(*members_, component);
    members_->push_back(component);
  }

  /// A copy, so the scene may change while it is walked.
  std::vector<Ref<T>> All() {
    std::erase_if(*members_, [](Ref<T> member) { return !IsLive(member); });
    return *members_;
  }

  /// Passes over those that an earlier call has switched off. What a call throws is logged.
  template <class Action>
  void ForEach(Action action) {
    for (const Ref<T> member : All()) {
      if (IsLive(member)) Guarded(member.Get(), [&] { action(*member); });
    }
  }

 private:
  static bool IsLive(Ref<T> member) { return member && member->IsLive(); }

  WorldLocal<std::vector<Ref<T>>> members_;
};

}  // namespace tavi
