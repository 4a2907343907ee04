/*
 * Checks the node's own scale at each tick and, once x and y both reach 0.99 in size, speaks the
 * line and sets off the speaker's gesture, if there is one.
 */
#include "levelframe/screens/say_on_appear.h"

#include <cmath>

#include "engine/scene/describe.h"
#include "levelframe/view/stagehand.h"
#include "levelframe/view/voice.h"

namespace tavi {
namespace {

constexpr float kFull = 0.99f;  // Of its own scale: it has grown in.

}  // namespace

TAVI_COMPONENT(SayOnAppear, Component) { TAVI_FIELDS(line, speaker, gesture); }

void SayOnAppear::Tick() {
  const Vec3 scale = node()->LocalScale();
  // The size ignores the sign, so a node mirrored with x at -1 also counts as grown.
  if (said_ || std::abs(scale.x) < kFull || std::abs(scale.y) < kFull) return;
  said_ = true;
  Voice::Say("Vo/" + line);
  if (speaker) Stagehand::React(speaker, gesture);
}

}  // namespace tavi
