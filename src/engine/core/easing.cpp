/*
 * Works out every easing from the "in" form of its curve: "out" is that form turned round, and
 * "in-out" joins a half-size copy of each. Eased and ParseEase both reach an Ease by arithmetic on
 * its position, so the enum and the name tables must keep the same order.
 */
#include "engine/core/easing.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/math.h"

namespace tavi {
namespace {

// After Linear, Ease lists each curve in these three forms.
enum class Form { In, Out, InOut };
enum class Curve { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
constexpr std::array kFormNames{"in-", "out-", "in-out-"};
constexpr std::array kCurveNames{"sine", "quad", "cubic",   "quart", "quint",
                                 "expo", "circ", "elastic", "back",  "bounce"};

float BounceOut(float t) {
  // 7.5625 is 2.75 squared, which makes each arc meet the next at exactly 1; `top` is the arc's
  // lowest value.
  const auto arc = [t](float middle, float top) { return 7.5625f * (t - middle) * (t - middle) + top; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Curve curve, float t, float overshoot) {
  switch (curve) {
    case Curve::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Curve::Quad:
      return t * t;
    case Curve::Cubic:
      return t * t * t;
    case Curve::Quart:
      return t * t * t * t;
    case Curve::Quint:
      return t * t * t * t * t;
    case Curve::Expo:
      // Gives about 0.001 at t = 0, not 0; Eased answers the two ends itself.
      return std::exp2(10 * (t - 1));
    case Curve::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Curve::Elastic:
      return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f);
    case Curve::Back:
      // Negative while t is below overshoot / (overshoot + 1), about 0.63 by default.
      return t * t * ((overshoot + 1) * t - overshoot);
    case Curve::Bounce:
      return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  // OutQuad is 5, so index 4 gives curve 1, Quad, and form 1, Out.
  const int index = static_cast<int>(ease) - 1;
  const auto curve = static_cast<Curve>(index / 3);
  const auto form = static_cast<Form>(index % 3);
  if (form == Form::In) return EaseIn(curve, t, overshoot);
  if (form == Form::Out) return 1 - EaseIn(curve, 1 - t, overshoot);
  overshoot *= 1.525f;  // Keeps each half's swing as wide as the one-sided form's.
  // For InOutQuad, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
  return t < 0.5f ? EaseIn(curve, 2 * t, overshoot) / 2 : 1 - EaseIn(curve, 2 - 2 * t, overshoot) / 2;
}

std::optional<Ease> ParseEase(std::string_view name) {
  if (name == "linear") return Ease::Linear;
  // Starts after Linear and counts forms within curves, so "out-quad" arrives at 5.
  int index = 1;
  for (const char* curve : kCurveNames) {
    for (const char* form : kFormNames) {
      if (name == std::string(form) + curve) return static_cast<Ease>(index);
      ++index;
    }
  }
  return std::nullopt;
}

}  // namespace tavi
