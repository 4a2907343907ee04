/*
 * Runs coroutines as tasks tied to a component. Start runs a routine at once up to its first wait;
 * after that, Resume polls the waits of its phase and continues the innermost frame of each task
 * whose wait is ready. Awaiting a routine makes it the innermost frame, and its end hands control
 * straight back to the waiter. Stopping a task that is running just marks it; Run destroys the
 * frames once control is back, and Resume drops the tasks that are over from the list.
 */
#include "engine/scene/routine.h"

#include <optional>
#include <vector>

#include "engine/core/world_local.h"
#include "engine/scene/node.h"

namespace tavi {

/// A started routine together with those it awaits.
struct detail::Task {
  Task(Component& component, Routine routine) : owner(&component), root(std::move(routine)), innermost(root->frame_) {
    innermost.promise().task = this;
  }

  // Frames cannot be destroyed from inside, so a task that is stopped while it runs is put away when it suspends.
  template <class Action>
  void Run(Action action) {
    running = true;
    bool waiting = false;
    Guarded(owner.Get(), [&] {
      action();
      // A routine that ends or throws leaves `waiting` false, so the task is stopped below.
      if (root->frame_.done()) return root->await_resume();
      waiting = true;
    });
    running = false;
    if (over || !waiting) Stop();
  }

  void Stop() {
    over = true;
    if (!running) root.reset();
  }

  Ref<Component> owner;
  std::optional<Routine> root;
  Routine::Frame innermost;
  Wait* wait = nullptr;  // Lives in the innermost frame.
  std::int64_t waitingSincePass = 0;
  bool running = false;
  bool over = false;
};

namespace {

using detail::Task;

struct Scheduler {
  std::vector<std::shared_ptr<Task>> tasks;
  std::int64_t pass = 0;
};
WorldLocal<Scheduler> scheduler;

}  // namespace

std::coroutine_handle<> Routine::promise_type::Return::await_suspend(Frame finished) noexcept {
  const promise_type& promise = finished.promise();
  // A fault travels up even in a stopped task, so that it is reported.
  if (!promise.waiter || (promise.task->over && !promise.fault)) return std::noop_coroutine();
  return promise.task->innermost = promise.waiter;
}

std::coroutine_handle<> Routine::await_suspend(Frame waiter) {
  Task* task = waiter.promise().task;
  if (task->over) return std::noop_coroutine();
  frame_.promise().task = task;
  frame_.promise().waiter = waiter;
  return task->innermost = frame_;
}

void Routine::await_resume() const {
  if (frame_.promise().fault) std::rethrow_exception(frame_.promise().fault);
}

bool Wait::await_suspend(Routine::Frame frame) {
  Task& task = *frame.promise().task;
  if (task.over) return true;
  const Status status = Poll();
  // The task is running here, so this just marks it; suspending then lets Run put it away.
  if (status == Status::Never) task.Stop();
  task.wait = this;
  task.waitingSincePass = scheduler->pass;
  return status != Status::Ready;
}

bool RoutineHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && !task->over;
}

void RoutineHandle::Stop() {
  if (const auto task = task_.lock()) task->Stop();
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
  const auto task = std::make_shared<Task>(owner, std::move(routine));
  scheduler->tasks.push_back(task);
  task->Run([&] { task->innermost.resume(); });
  return RoutineHandle(task);
}

void Routines::StopAll(const Component& owner) {
  // By index: what a dying frame's locals do in their destructors may start routines.
  for (std::size_t i = 0; i < scheduler->tasks.size(); ++i) {
    Task& task = *scheduler->tasks[i];
    if (!task.over && task.owner.Get() == &owner) task.Stop();
  }
}

void Routines::Resume(Wait::Phase phase) {
  const std::int64_t pass = ++scheduler->pass;
  for (std::size_t i = 0; i < scheduler->tasks.size(); ++i) {
    // Tasks started meanwhile may make the list grow, but each stays in place behind its
    // shared_ptr.
    Task& task = *scheduler->tasks[i];
    if (!task.owner) task.Stop();
    // `over` is tested first because `wait` points into a frame that Stop may have destroyed. A
    // wait begun in this pass is not asked again before the next one.
    if (task.over || task.waitingSincePass == pass || task.wait->GetPhase() != phase) continue;
    task.Run([&task] {
      const Wait::Status status = task.wait->Poll();
      if (status == Wait::Status::Never) task.Stop();
      // Poll may itself have stopped the task.
      if (status == Wait::Status::Ready && !task.over) task.innermost.resume();
    });
  }
  std::erase_if(scheduler->tasks, [](const auto& task) { return task->over; });
}

}  // namespace tavi
