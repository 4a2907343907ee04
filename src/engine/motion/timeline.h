#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/motion/tween.h"

/// What is behind a Tween. Only the motion folder includes this.
namespace tavi::detail {

/// A delay and some legs. It can be wound to any time, backwards too, which is how sequences loop.
class Timeline {
 public:
  enum class State { Playing, Completed, Killed };
  struct Ending {
    Callback<> callback;
    bool evenIfKilled = false;
  };

  Timeline(Owner whose, float seconds) : target(whose), legSeconds(glm::max(seconds, 0.f)) {}
  virtual ~Timeline() = default;

  /// With the delay; infinite when it loops for ever.
  double TotalSeconds() const;
  /// `seconds` counts from the beginning of the delay.
  void WindTo(double seconds);
  virtual void End(State end);
  virtual bool LostTarget() const { return !target; }
  virtual void Reverse() {}

  Owner target;
  double legSeconds;
  double delay = 0;
  int legs = 1;
  Loop loop = Loop::Restart;
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  std::optional<Curve> curve;
  bool relative = false;
  Callback<> onUpdate;
  std::vector<Ending> endings;

  State state = State::Playing;
  bool inSequence = false;
  double startStep = Time::GameSteps();

 protected:
  /// `progress` is eased, and already turned round on a yoyo's way back.
  virtual void Show(int leg, float progress) = 0;

 private:
  void ShowFraction(int leg, float fraction);
  void CompleteAsStep();

  std::optional<double> shown_;  // Seconds past the delay.
};

/// Moves one value of up to four numbers.
class ValueTimeline final : public Timeline {
 public:
  using Timeline::Timeline;
  void Reverse() override;

  std::function<Vec4()> get;
  std::function<void(Vec4)> set;
  Vec4 goal;
  /// Optional: the end value, from the start value and the goal.
  std::function<Vec4(Vec4 start, Vec4 goal)> aim;
  /// Optional: the value on the way, in place of the straight line.
  std::function<Vec4(Vec4 start, Vec4 end, float progress)> route;

 private:
  void Show(int leg, float progress) override;
  void ReadEnds();

  bool endsKnown_ = false;
  Vec4 start_, end_;
};

class SequenceTimeline final : public Timeline {
 public:
  explicit SequenceTimeline(Owner whose);

  void Insert(double seconds, std::shared_ptr<Timeline> step);
  double LastStart() const { return steps_.empty() ? 0 : steps_.back().start; }
  void End(State end) override;
  bool LostTarget() const override;

 private:
  struct Step {
    double start = 0;
    std::shared_ptr<Timeline> timeline;
  };

  void Show(int leg, float progress) override;
  void WindSteps(double seconds);

  std::vector<Step> steps_;
  bool hadTarget_;
  int leg_ = 0;
  double cursor_ = 0;
};

/// Hands a timeline to the engine's pass.
Tween Play(std::shared_ptr<Timeline> timeline);

}  // namespace tavi::detail
