#pragma once

#include <functional>
#include <span>

#include "engine/scene/node.h"

namespace tavi {

class Draggable;

/// A child's finger, for the automatic player and for tests. It posts input as a platform does, and each gesture runs
/// the steps that it takes. Points are screen points.
class Gestures {
 public:
  using Condition = std::function<bool()>;

  void Step(int steps = 1);
  void RunFor(float seconds);
  /// Steps until the condition holds; false if it has not after `limit` seconds.
  bool RunUntil(const Condition& condition, float limit = 30);

  void Press(Vec2 point);
  /// In one step, or evenly over several.
  void MoveTo(Vec2 point, int steps = 1);
  void Release();
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, int steps = 10);
  void Press(Ref<Node> node) { Press(PointOf(node)); }
  void MoveTo(Ref<Node> node, int steps = 1) { MoveTo(PointOf(node), steps); }
  void Tap(Ref<Node> node) { Tap(PointOf(node)); }
  void Drag(Ref<Node> from, Ref<Node> to, int steps = 10) { Drag(PointOf(from), PointOf(to), steps); }
  void PressBack();

  // These go on from a press. The finger never leaves the screen.

  /// Moves the finger until the tool's trigger is at the point. False when it cannot get there, or has left the hand.
  bool Carry(Ref<Draggable> tool, Vec2 point);
  /// Circles round where the finger is, since hovers are tested only on moves. False when the time runs out first.
  bool Rub(float seconds, const Condition& enough = {}, float radius = 12);
  /// Passes over the points in turn.
  void Scribble(std::span<const Vec2> points, const Condition& enough = {});
  /// Slides back to a point, slowly enough for a tool to follow, and lifts there.
  void LeaveFor(Vec2 point);
  /// Takes a tool to a node, as a small child takes a wand, rubs it there for that long and lifts.
  void WaveOver(Ref<Node> tool, Ref<Node> target, float seconds) {
    Press(tool);
    MoveTo(target, 20);
    Rub(seconds);
    Release();
  }

  /// The screen point of the middle of a node's rectangle, or of its position if it has none.
  static Vec2 PointOf(Ref<Node> node);
  static Vec2 ToScreen(Vec2 worldPoint);
  static Vec2 ToWorld(Vec2 screenPoint);

 protected:
  virtual ~Gestures() = default;

 private:
  virtual void StepEngine() = 0;
};

}  // namespace tavi
