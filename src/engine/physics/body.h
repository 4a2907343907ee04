#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace tavi {

/// Lets walls stop a node that code moves. A wall is any collider that is no trigger and is not on or under the body's
/// own node. To walls the body is the circle inside its collider, so that it slides round corners and does not catch.
class Body final : public Component {
 public:
  /// A longer move in one step, in world units, is taken as putting the body somewhere else, past any wall between.
  static constexpr float kLongestStride = 1;

  /// The engine's side: takes back the part of each body's last move that went into a wall.
  static void StopAllAtWalls();

 private:
  void Enabled() override;

  void StopAtWalls();
  std::vector<Shape> Walls() const;

  std::optional<Vec2> lastCenter_;
};

}  // namespace tavi
