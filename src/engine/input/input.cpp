/*
 * Turns posted input into one pointer state per step. Posts wait in a queue, and Advance takes
 * events from it into the device pointer until one uses up the step. The game pointer then follows
 * the device pointer, unless a modal layer holds the input. Back presses skip the queue: they are
 * latched, and go to the layer that was on top when the step began.
 */
#include "engine/input/input.h"

#include <deque>
#include <utility>

#include "engine/core/world_local.h"
#include "engine/host/platform.h"

namespace tavi::Input {
namespace {

struct Posted {
  enum class Kind { Move, Press, Release, Cancel } kind;
  Vec2 position;
};

struct State {
  std::deque<Posted> queue;
  PointerState device, game;
  std::vector<Ref<Node>> modals;
  Ref<Node> backGoesTo;
  bool backPosted = false, back = false;
  bool focus = true;
  Vec3 tilt;
};
WorldLocal<State> state;

PointerState AtRest(const PointerState& pointer) { return {.position = pointer.position, .held = pointer.held}; }

/// Tells whether that uses up the step.
bool Apply(const Posted& posted, PointerState& pointer) {
  switch (posted.kind) {
    case Posted::Kind::Move:
      // Adds up, since several moves that do not use up the step can be applied in one. Only a
      // move with the button held uses it up, so a press, a drag and a release show in separate
      // steps.
      pointer.delta += posted.position - pointer.position;
      pointer.position = posted.position;
      pointer.moved = pointer.delta != Vec2(0);
      return pointer.moved && pointer.held;
    case Posted::Kind::Press:
      if (pointer.held) return false;
      pointer = {.position = posted.position, .pressed = true, .held = true};
      return true;
    case Posted::Kind::Release:
    case Posted::Kind::Cancel:
      if (!pointer.held) return false;
      pointer = {.position = pointer.position, .released = true, .cancelled = posted.kind == Posted::Kind::Cancel};
      return true;
  }
  return false;
}

void AdvanceDevicePointer() {
  state->device = AtRest(state->device);
  // The pop is in the loop's increment, so the event that uses up the step leaves the queue as
  // well.
  for (bool usedUp = false; !usedUp && !state->queue.empty(); state->queue.pop_front()) {
    usedUp = Apply(state->queue.front(), state->device);
  }
}

void AdvanceGamePointer() {
  const PointerState& device = state->device;
  PointerState& game = state->game;
  // A press that began under a modal layer stays hidden from the game after the layer closes, up
  // to and including its release.
  const bool pressIsNotOurs = !game.held && !device.pressed && (device.held || device.released);
  if (Modal() || pressIsNotOurs) {
    game = AtRest(game);
    // Does something only while the game still holds a press: it sees one cancelled release, then
    // rest.
    Apply({Posted::Kind::Cancel}, game);
  } else {
    game = device;
  }
}

}  // namespace

const PointerState& Pointer() { return state->game; }
const PointerState& DevicePointer() { return state->device; }
Vec3 Tilt() { return state->tilt; }
bool HasFocus() { return state->focus; }

bool BackPressed(Ref<Node> asker) {
  // The layer of the step's start counts, so that the key that closes it does not reach the game too.
  const Ref<Node> layer = state->backGoesTo;
  return state->back && layer && (layer.Get() == &Node::Root() || (asker && asker->IsUnder(layer)));
}

void AddModal(Ref<Node> layer) {
  // Adding a layer again moves it to the top.
  std::erase_if(state->modals, [layer](Ref<Node> other) { return !other || other == layer; });
  state->modals.push_back(layer);
}

Ref<Node> Modal() {
  for (auto layer = state->modals.rbegin(); layer != state->modals.rend(); ++layer) {
    if (*layer && (*layer)->IsActive()) return *layer;
  }
  return {};
}

void PostMove(Vec2 screenPoint) {
  auto& queue = state->queue;
  // Only the newest of adjacent moves counts. From x = 10, moves to 12 and 15 still give a delta
  // of 5.
  if (!queue.empty() && queue.back().kind == Posted::Kind::Move) queue.pop_back();
  queue.push_back({Posted::Kind::Move, screenPoint});
}

bool IsOnScreen(Vec2 screenPoint) {
  return Rect::Between({0, -Platform::Current().BannerHeight()}, {kScreenWidth, kScreenHeight}).Contains(screenPoint);
}

void PostPress(Vec2 screenPoint) {
  if (!IsOnScreen(screenPoint)) return PostMove(screenPoint);
  state->queue.push_back({Posted::Kind::Press, screenPoint});
}
void PostRelease() { state->queue.push_back({Posted::Kind::Release}); }
void PostBack() { state->backPosted = true; }
void PostTilt(Vec3 acceleration) { state->tilt = acceleration; }

void PostFocus(bool focused) {
  state->focus = focused;
  if (!focused) state->queue.push_back({Posted::Kind::Cancel});
}

void Advance() {
  AdvanceDevicePointer();
  AdvanceGamePointer();
  state->back = std::exchange(state->backPosted, false);
  state->backGoesTo = Modal() ? Modal() : Ref<Node>(&Node::Root());
}

}  // namespace tavi::Input
