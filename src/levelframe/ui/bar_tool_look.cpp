#include "levelframe/ui/bar_tool_look.h"

#include <cmath>

#include "engine/scene/describe.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace tavi {
namespace {

constexpr float kThrobsPerSecond = 1.1f;
constexpr float kIconSwell = 0.16f;
constexpr float kGlowSwell = 0.12f;
constexpr float kGlowDegreesPerSecond = -40;

}  // namespace

TAVI_COMPONENT(BarToolLook, Component) { TAVI_FIELDS(icon, glow, lock); }

void BarToolLook::LateTick() {
  const UIToolCompleteCheck& mark = *Get<UIToolCompleteCheck>();
  // A tool is untouchable during its own step too, which must not bring the lock back.
  unlocked_ = unlocked_ || mark.touchEnable || mark.Complete();
  lock->SetActive(!unlocked_);

  const bool next = mark.touchEnable && !mark.Complete();
  const float throb = next ? 0.5f + 0.5f * std::sin(2 * kPi * kThrobsPerSecond * Time::Now()) : 0;
  icon->SetLocalScale(1 + kIconSwell * throb);
  glow->SetActive(next);
  glow->SetLocalScale(1 + kGlowSwell * throb);
  glow->SetLocalAngles({0, 0, kGlowDegreesPerSecond * Time::Now()});
}

}  // namespace tavi
