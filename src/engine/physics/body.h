#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace tavi {

/// Lets walls stop a node that code moves. A wall is any collider on one of `walls`' layers that is no trigger and is
/// not on or under the body's own node. To walls the body is the circle inside its collider, so that it slides round
/// corners and does not catch.
class Body final : public Component {
 public:
  /// The layers whose colliders stop it. A maze names its own, so that tap areas and the like let it pass.
  LayerMask walls = LayerMask::All();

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
