/*
 * Ties an effect to the shared disappear message while it is enabled and adds delayed forms of
 * show and disAppear, which subclasses override.
 */
#include "frame/effects/effect.h"

#include "engine/scene/describe.h"

namespace tavi {
namespace {

constexpr float kLeastDelay = 0.01f;

}  // namespace

TAVI_COMPONENT(Effect, Component) {
  TAVI_FIELDS(effectTarget, autoShow, delay, showDisAppearEffect, disappearDelay, OnShowEnd, OnDisAppearEnd);
  TAVI_METHODS(show, disAppear, delayShow, delayDisAppear);
}

void Effect::Enabled() {
  Messenger::AddListener(EVENT_DISAPPEAR, this, [this] {
    if (showDisAppearEffect) delayDisAppear(disappearDelay);
  });
}

void Effect::delayShow(float time) {
  // Delays up to 0.01 seconds, negative ones included, act at once without a timer.
  if (time <= kLeastDelay) return show();
  if (IsLive()) After(time, [this] { show(); });
}

void Effect::delayDisAppear(float time) {
  if (time <= kLeastDelay) return disAppear();
  After(time, [this] { disAppear(); });
}

}  // namespace tavi
