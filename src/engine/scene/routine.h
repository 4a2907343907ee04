#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/callback.h"
#include "engine/core/time.h"

namespace tavi {

namespace detail {
struct Task;
}

/// A coroutine that runs through Component::Start, or as part of the routine that awaits it.
/// Take arguments by value, and never make one of a capturing lambda: references and captures do not outlive the
/// first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct Return : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame finished) noexcept;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { fault = std::current_exception(); }

    detail::Task* task = nullptr;
    Frame waiter;
    std::exception_ptr fault;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame waiter);
  void await_resume() const;

 private:
  friend struct detail::Task;
  explicit Routine(Frame frame) : frame_(frame) {}
  Frame frame_;
};

/// A started routine. Letting the handle go does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::Task> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  std::weak_ptr<detail::Task> task_;
};

/// Something a routine can `co_await`. It is asked at once, and then in every pass of its phase.
class Wait {
 public:
  enum class Phase { StartOfStep, Physics, Frame, EndOfFrame };
  /// Never ends the routine, and those that await it, where it stands.
  enum class Status { Pending, Ready, Never };

  virtual ~Wait() = default;
  virtual Status Poll() = 0;
  virtual Phase GetPhase() const { return Phase::Frame; }

  bool await_ready() const { return false; }
  bool await_suspend(Routine::Frame frame);
  void await_resume() const {}

 protected:
  static Status ReadyIf(bool condition) { return condition ? Status::Ready : Status::Pending; }
};

/// Game seconds; always at least one step.
class [[nodiscard]] Seconds final : public Wait {
 public:
  explicit Seconds(float seconds) : end_(seconds) {}
  Status Poll() override { return ReadyIf(end_.Passed()); }

 private:
  Time::Deadline end_;
};

/// Seconds that also pass at time scale 0.
class [[nodiscard]] RealSeconds : public Wait {
 public:
  explicit RealSeconds(float seconds) : endStep_(Time::StepIndex() + Time::StepsFor(seconds)) {}
  Status Poll() override { return ReadyIf(Time::StepIndex() >= endStep_); }

 private:
  std::int64_t endStep_;
};

class [[nodiscard]] NextFrame final : public RealSeconds {
 public:
  NextFrame() : RealSeconds(0) {}
};

template <Wait::Phase kPhase>
class [[nodiscard]] NextPass final : public Wait {
 public:
  Status Poll() override { return ReadyIf(std::exchange(asked_, true)); }
  Phase GetPhase() const override { return kPhase; }

 private:
  bool asked_ = false;
};
using EndOfFrame = NextPass<Wait::Phase::EndOfFrame>;
using PhysicsStep = NextPass<Wait::Phase::Physics>;

/// Does not wait at all when the condition already holds.
class [[nodiscard]] Until final : public Wait {
 public:
  explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}
  Status Poll() override { return ReadyIf(condition_()); }

 private:
  std::function<bool()> condition_;
};

/// Turns a callback into a wait: hand Trigger() to whatever calls back, and await this. When the trigger is dropped
/// without having been called, the routine ends, just as the callback would not have run.
class Completion final : public Wait {
 public:
  template <class... Args>
  Callback<Args...> Trigger() const {
    auto line = std::make_shared<Object>();
    state_->line = line.get();
    return {line.get(), [state = state_, line] { state->called = true; }};
  }
  Status Poll() override { return state_->called || state_->line ? ReadyIf(state_->called) : Status::Never; }

 private:
  struct State {
    bool called = false;
    Owner line;  // Lives exactly as long as a copy of the trigger does.
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// The engine's side of routines.
namespace Routines {
RoutineHandle Start(Component& owner, Routine routine);
void StopAll(const Component& owner);
void Resume(Wait::Phase phase);
}  // namespace Routines

}  // namespace tavi
