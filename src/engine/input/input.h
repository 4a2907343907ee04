#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace tavi {

/// The mouse or the first finger in this step. At most one of `pressed`, `moved` and `released` is set.
struct PointerState {
  Vec2 position;  ///< A screen point. It may lie outside the picture.
  Vec2 delta;     ///< Since the last step; zero unless `moved`.
  bool pressed = false;
  bool held = false;   ///< From the step of the press up to, but not in, the step of the release.
  bool moved = false;  ///< Also for a mouse whose button is up.
  bool released = false;
  bool cancelled = false;  ///< The release is not the player's own, so it is no click.
};

namespace Input {

/// The pointer as the game sees it. A modal layer cancels its press and leaves it at rest.
const PointerState& Pointer();
/// True for one step when the back or escape key goes down. While there is a modal layer, only for askers in it.
bool BackPressed(Ref<Node> asker = {});
/// The acceleration in g, x to the right and y up the screen. Zero without a sensor.
Vec3 Tilt();
/// In the picture or the banner strip. A press in the border round them, where tools are parked unseen, is only a move.
bool IsOnScreen(Vec2 screenPoint);
/// False while the player has turned to another program.
bool HasFocus();

/// While `layer` is active it has all the input, unless a later one takes it in turn.
void AddModal(Ref<Node> layer);
/// The layer that has all the input, or empty.
Ref<Node> Modal();
/// The pointer whoever has it: for sending pointer events, and for the modal layer itself.
const PointerState& DevicePointer();

// The platform's side. What is posted takes effect in order, over as many steps as it needs.

void PostMove(Vec2 screenPoint);
void PostPress(Vec2 screenPoint);
void PostRelease();
void PostBack();
void PostTilt(Vec3 acceleration);
/// Losing the focus cancels a press.
void PostFocus(bool focused);

/// The engine's side: takes this step's share of what was posted.
void Advance();

}  // namespace Input
}  // namespace tavi
