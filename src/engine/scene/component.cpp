/*
 * Moves a component through its life and ties its routines and delayed calls to it. SyncLiveness
 * is the centre: it creates the component if that is due, works out whether it is live and runs
 * Enabled or Disabled on a change. Begin waits until MakeReady is called on a live component.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/timers.h"
#include "engine/scene/type_info.h"
#include "engine/scene/world.h"

namespace tavi {
namespace {

// Taken by value, because the coroutine must still own the action after the wait.
Routine WaitThen(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  if (action) action();
}

}  // namespace

std::string Component::Label() const { return (node_ ? node_->Path() : "") + " (" + Object::Label() + ")"; }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (node_) SyncLiveness();
}

bool Component::MakeReady() {
  if (live_ && !begun_) {
    // Set first, so that a MakeReady call from within Begin does not run it again.
    begun_ = true;
    RunStep(&Component::Begin);
  }
  // Begin may have disabled the component, so this is read afterwards.
  return live_;
}

RoutineHandle Component::Start(Routine routine) {
  if (dying_ || !node_->IsActive()) return {};
  hadRoutines_ = true;
  return Routines::Start(*this, std::move(routine));
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
  return Start(WaitThen(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
  if (std::exchange(hadRoutines_, false)) Routines::StopAll(*this);
}

void Component::Invoke(std::string method, float delay) {
  // Copies the name, which is moved away below.
  const auto call = [this, method] {
    if (!CallByName(*this, method, {})) Log::Error(Label() + ": no method \"" + method + "\" to invoke");
  };
  CallLater(delay, {this, call}, std::move(method));
}

void Component::CancelInvoke(std::string_view method) { CancelCalls(this, method); }

void Component::RunStep(void (Component::*step)()) {
  Guarded(this, [&] { (this->*step)(); });
}

void Component::CreateIfDue() {
  if (stage_ != Stage::New || dying_ || !node_->IsActive()) return;
  // While Created runs, a call to SetEnabled neither starts it again nor makes the component live.
  stage_ = Stage::Creating;
  World::Current().Enlist(*this);
  RunStep(&Component::Created);
  stage_ = Stage::Created;
}

void Component::SyncLiveness() {
  if (enabled_) CreateIfDue();
  const bool live = stage_ == Stage::Created && enabled_ && !dying_ && node_->IsActive();
  if (live == live_) return;
  // Stored before the step runs, so that a SetEnabled call inside it compares with the new state.
  live_ = live;
  if (live && !begun_) World::Current().AwaitBegin(*this);
  RunStep(live ? &Component::Enabled : &Component::Disabled);
}

}  // namespace tavi
