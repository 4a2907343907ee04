#pragma once

#include <optional>
#include <string_view>

namespace tavi {

// clang-format off
enum class Ease {
  Linear,
  InSine,    OutSine,    InOutSine,
  InQuad,    OutQuad,    InOutQuad,
  InCubic,   OutCubic,   InOutCubic,
  InQuart,   OutQuart,   InOutQuart,
  InQuint,   OutQuint,   InOutQuint,
  InExpo,    OutExpo,    InOutExpo,
  InCirc,    OutCirc,    InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack,    OutBack,    InOutBack,
  InBounce,  OutBounce,  InOutBounce,
};
// clang-format on

inline constexpr float kDefaultOvershoot = 1.70158f;

/// The eased progress: exactly 0 up to t = 0 and exactly 1 from t = 1. Only the back easings use the overshoot.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);

/// Reads "linear", "out-back", "in-out-sine" and so on.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace tavi
