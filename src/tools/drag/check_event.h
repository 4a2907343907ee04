#pragma once

#include <functional>

#include "engine/scene/event.h"

namespace tavi {

/// A list of predicates, each dropped with its owner. All are asked, and the last answer counts; with none it is yes.
template <class... Args>
class CheckEvent {
 public:
  void Add(Owner owner, std::function<bool(Args...)> predicate) {
    askers_.Add(owner, [ask = std::move(predicate)](bool* answer, Args... args) { *answer = ask(args...); });
  }
  void Remove(Owner owner) { askers_.Remove(owner); }

  bool Allows(Args... args) {
    bool answer = true;
    askers_.Raise(&answer, args...);
    return answer;
  }

 private:
  Event<bool*, Args...> askers_;
};

}  // namespace tavi
