/*
 * Turns gestures into posted input, with an engine step after each event so that it takes effect
 * before the next. All stepping ends in StepEngine, which a derived class supplies. No gesture
 * leaves state in this class: MoveTo, Carry, Rub and Scribble read the finger's position back from
 * Input and go on from there.
 */
#include "playtest/gestures.h"

#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "tools/drag/draggable.h"

namespace tavi {
namespace {

constexpr Vec2 kScreenSize(kScreenWidth, kScreenHeight);
constexpr float kStride = 20;  // Design pixels in a step.

Vec2 Finger() { return Input::DevicePointer().position; }

Vec2 OnScreen(Vec2 point) { return glm::clamp(point, Vec2(0), kScreenSize); }

Vec2 Shortened(Vec2 way) { return glm::length(way) > kStride ? glm::normalize(way) * kStride : way; }

}  // namespace

void Gestures::Step(int steps) {
  for (int i = 0; i < steps; ++i) StepEngine();
}

void Gestures::RunFor(float seconds) { Step(Time::StepsFor(seconds)); }

bool Gestures::RunUntil(const Condition& condition, float limit) {
  // The condition is asked before each step and once after the last, so nothing is stepped if it
  // already holds.
  for (int left = Time::StepsFor(limit); left > 0 && !condition(); --left) Step();
  return condition();
}

void Gestures::Press(Vec2 point) {
  Input::PostPress(point);
  Step();
}

void Gestures::MoveTo(Vec2 point, int steps) {
  const Vec2 from = Finger();
  for (int left = steps - 1; left >= 0; --left) {
    // From x = 0 to 100 in 4 steps this posts 25, 50, 75 and 100. The last weight is 0, so the
    // finger ends on the point itself.
    Input::PostMove(Lerp(point, from, static_cast<float>(left) / static_cast<float>(steps)));
    Step();
  }
}

void Gestures::Release() {
  Input::PostRelease();
  Step();
}

void Gestures::Tap(Vec2 point) {
  Press(point);
  Release();
}

void Gestures::Drag(Vec2 from, Vec2 to, int steps) {
  Press(from);
  MoveTo(to, steps);
  Release();
}

void Gestures::PressBack() {
  Input::PostBack();
  Step();
}

bool Gestures::Carry(Ref<Draggable> tool, Vec2 point) {
  // The tool trails the finger, so making up all of the way at once would swing it past the point.
  constexpr float kCorrection = 0.15f;
  constexpr float kNearEnough = 4;
  Step();  // A sprite takes its grip in the step after the press.
  for (int left = Time::StepsFor(2.5f); left > 0 && tool; --left) {
    const Vec2 way = point - ToScreen(tool->TriggerPoint());
    if (tool->IsHeld() && glm::length(way) < kNearEnough) return true;
    const Vec2 from = Finger();
    // A way of 100 moves the finger by 15; one of 200 would move it by 30, and is cut to 20.
    MoveTo(OnScreen(from + Shortened(way * kCorrection)));
    // A tool not yet held is put up with for about the first tenth of a second, while the finger
    // really moves. After that it counts as lost.
    const bool mayYetBegin = glm::distance(Finger(), from) > 1 && left > Time::StepsFor(2.4f);
    if (tool && !tool->IsHeld() && !mayYetBegin) break;
  }
  return false;
}

bool Gestures::Rub(float seconds, const Condition& enough, float radius) {
  constexpr float kTurnsPerSecond = 1.5f;
  const Vec2 center = Finger();
  for (int step = 0; step < Time::StepsFor(seconds); ++step) {
    if (enough && enough()) return true;
    const float angle = -2 * kPi * kTurnsPerSecond * Time::kStep * static_cast<float>(step);
    MoveTo(OnScreen(center + radius * Vec2(std::cos(angle), std::sin(angle))));
  }
  // Calling an empty std::function throws, so it is tested first.
  return enough && enough();
}

void Gestures::Scribble(std::span<const Vec2> points, const Condition& enough) {
  for (const Vec2& point : points) {
    // The point is clamped as the finger is; otherwise one off the screen would never be reached
    // and the loop would not end.
    while (glm::distance(Finger(), OnScreen(point)) > 1) {
      if (enough && enough()) return;
      MoveTo(Finger() + Shortened(OnScreen(point) - Finger()));
    }
  }
}

void Gestures::LeaveFor(Vec2 point) {
  Scribble({&point, 1});
  Release();
}

Vec2 Gestures::PointOf(Ref<Node> node) { return ToScreen(node->WorldRect().Center()); }

Vec2 Gestures::ToScreen(Vec2 worldPoint) {
  // With a view from x = -5 to 5, world x = 0 gives 5 / 10, half the screen's width. ToWorld is
  // the inverse.
  const Rect seen = Camera::MainView().area;
  return (worldPoint - seen.Min()) / seen.Size() * kScreenSize;
}

Vec2 Gestures::ToWorld(Vec2 screenPoint) {
  const Rect seen = Camera::MainView().area;
  return seen.Min() + screenPoint / kScreenSize * seen.Size();
}

}  // namespace tavi
