#pragma once

#include "engine/motion/tween.h"

namespace tavi {

/// Shows a hand over its siblings, dragging from one world point to another until the tween is killed.
/// The first image at or under the hand fades between the strokes.
[[nodiscard]] Tween LoopDragHand(Ref<Node> hand, Vec3 start, Vec3 end, float seconds);

}  // namespace tavi
