#pragma once

#include <cstdint>

/// The game's clocks. All of them count fixed steps; none looks at the wall.
namespace tavi::Time {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStep = 1.f / kStepsPerSecond;
/// Seconds by which a wait, a tween or a clip may fall short and still be over. It keeps 0.1f, which is a hair above 6
/// steps, from taking 7.
inline constexpr double kSlack = 0.001 / kStepsPerSecond;

/// Game seconds in this step: 0 at time scale 0.
float Delta();
/// Game seconds since the world began.
float Now();
/// Seconds since the world began, whatever the time scale.
float RealNow();
std::int64_t StepIndex();
/// Game time in steps, free of rounding.
double GameSteps();

float Scale();
void SetScale(float scale);

/// How many steps a wait or a tween of this length takes: at least one.
int StepsFor(float seconds);

/// The moment some game seconds from now.
class Deadline {
 public:
  explicit Deadline(float seconds) : gameStep_(GameSteps() + StepsFor(seconds)) {}
  bool Passed() const { return GameSteps() >= gameStep_; }

 private:
  double gameStep_;
};

/// Begins the next step.
void Advance();

}  // namespace tavi::Time
