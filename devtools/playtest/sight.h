#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/collider.h"

namespace tavi {
class Draggable;
class Slider;
}  // namespace tavi

namespace tavi::playtest {

/// What a control is good for. A button is known by its picture, as a child knows it.
enum class Role {
  Play,     ///< It may be the way on.
  Locked,   ///< A bar tool that is done, or whose turn has not come.
  Aside,    ///< Camera, sound, skip and the like: never needed.
  Dismiss,  ///< Closes a dialog.
  GiveUp,   ///< Closes a mini-game before it is won.
  Leave,    ///< Home, map, back or reset.
};

struct Control {
  enum class Kind { Tap, Tool, Scroll };

  Kind kind = Kind::Tap;
  Role role = Role::Play;
  Ref<Node> node;
  Ref<Draggable> tool;
  Vec2 point;  ///< On the screen, where a press really reaches it.
};

/// The screen at one moment.
struct Sight {
  std::vector<Control> controls;
  /// Controls that are switched on but cannot be pressed, each with what covers it, if anything does.
  std::vector<std::pair<Ref<Node>, Ref<Node>>> outOfReach;
  std::vector<Ref<Node>> dragHands, tapHands;
  std::vector<Ref<Slider>> gauges;
  std::vector<std::string> words;
  Ref<Node> miniGame;

  const Control* Find(Role role) const;
};

/// Reads the scene and changes nothing in it.
Sight Look();
/// A cross closes a dialog, but gives up a screen that is played to an end of its own until it gets there.
Role RoleOfButton(const Node& button);
/// For a popup that is played to an end of its own, a mini-game, the prize wheel, a puzzle or a decoration: whether it
/// has reached it. Nothing for a dialog, which ends when it is closed.
std::optional<bool> HasReachedItsEnd(const Node& popup);

/// Whether the tap that it has just had leaves a pen out that draws wherever the finger goes next: a decoration's pen,
/// or the button that brings its pens out.
bool PensByTap(const Node& control);
/// The live targets of a tool, on the screen or not.
std::vector<Ref<Collider>> TargetsOf(const Draggable& tool);
/// Screen points that are inside the collider, from its middle outward; none when it is off the screen.
std::vector<Vec2> PointsIn(const Collider& collider);
/// What is left for a tool to paint, lather or rinse, as screen points in the order of a scribble.
std::vector<Vec2> PointsToCover(const Node& tool);

}  // namespace tavi::playtest
