#pragma once

#include <memory>

#include "engine/core/easing.h"
#include "engine/motion/curve.h"
#include "engine/scene/node.h"

namespace tavi {

namespace detail {
class Timeline;
}

enum class Loop {
  Restart,
  Yoyo,         ///< Every second leg runs backwards.
  Incremental,  ///< Each leg goes on from where the last one ended. Not for sequences.
};
inline constexpr int kForever = -1;

/// Waits for a tween's end; see Tween and Settled.
class [[nodiscard]] TweenWait final : public Wait {
 public:
  TweenWait(std::shared_ptr<const detail::Timeline> timeline, Status whenKilled)
      : timeline_(std::move(timeline)), whenKilled_(whenKilled) {}
  Status Poll() override;

 private:
  std::shared_ptr<const detail::Timeline> timeline_;
  Status whenKilled_;
};

/// A handle on a running tween; "engine/motion/tweens.h" makes them. Letting the handle go does not stop it.
///
///     co_await Move(tool, spot, 0.3f).SetEase(Ease::OutBack);
///     Scale(heart, 1.2f, 0.5f).SetLoops(kForever, Loop::Yoyo);
///
/// A tween reads its start value when its delay ends, goes on while its target is inactive and is killed when the
/// target is destroyed. A routine that awaits a tween ends there if the tween is killed.
class Tween {
 public:
  /// No tween: it is not playing, and awaiting it does not wait.
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::Timeline> timeline) : timeline_(std::move(timeline)) {}

  // Set these in the step that makes the tween, and before it is put into a sequence.

  /// The default is out-quad; jumps, punches, shakes and sequences are linear.
  Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  /// Counts legs: there and back is two.
  Tween SetLoops(int legs, Loop loop = Loop::Restart) const;
  /// The given value is a change from the start value.
  Tween Relative() const;
  /// Jumps to the given value at once, and goes from there to the present one. Comes after Relative.
  Tween From() const;

  /// After each change of the value.
  Tween OnUpdate(Callback<> callback) const;
  /// These add up, and run in the order they were given.
  Tween OnComplete(Callback<> callback) const;
  /// Runs exactly once, whether the tween completes, is killed or loses its target.
  Tween OnSettled(Callback<> callback) const;

  /// `OnComplete(this, &Type::Method)` or `OnComplete(this, [this] { … })`; likewise the other two.
  Tween OnComplete(auto owner, auto function) const { return OnComplete({owner, std::move(function)}); }
  Tween OnSettled(auto owner, auto function) const { return OnSettled({owner, std::move(function)}); }
  Tween OnUpdate(auto owner, auto function) const { return OnUpdate({owner, std::move(function)}); }

  /// True during the delay too.
  bool IsPlaying() const;
  /// Stops it where it stands, without its completions.
  void Kill() const;
  /// Jumps to the end and runs the completions. One that loops for ever is killed.
  void Complete() const;

  TweenWait operator co_await() const { return {timeline_, Wait::Status::Never}; }
  /// `co_await Settled(tween)` resumes also when the tween is killed.
  friend TweenWait Settled(const Tween& tween) { return {tween.timeline_, Wait::Status::Ready}; }

 private:
  friend class Sequence;
  std::shared_ptr<detail::Timeline> timeline_;
};

/// Tweens played as one: `Sequence().Then(Move(…)).With(Fade(…)).Pause(0.2f).Then(Scale(…)).SetLoops(kForever)`.
/// It is killed when the target of any of its steps is destroyed.
class Sequence : public Tween {
 public:
  /// KillTweens does not look inside a sequence: it finds one only by the target given here.
  explicit Sequence(Owner target = {});

  /// After everything so far.
  Sequence Then(const Tween& tween) const;
  /// Starts together with the step before it.
  Sequence With(const Tween& tween) const;
  /// Starts that many seconds into the sequence.
  Sequence At(float seconds, const Tween& tween) const;
  Sequence Pause(float seconds) const;
  Sequence Call(Callback<> callback) const;
  Sequence Call(auto owner, auto function) const { return Call({owner, std::move(function)}); }
};

/// A node stands for the tweens of its pose. A component stands for its own (a fade, a fill) and its node's.
void KillTweens(Owner target);
void CompleteTweens(Owner target);
bool IsTweening(Owner target);

/// The engine's pass over all tweens.
void AdvanceTweens();

}  // namespace tavi
