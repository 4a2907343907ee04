#pragma once

#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace tavi {

/// Tips something over as the child tilts the device. It turns one way only, and never back.
class GravityLeanTool final : public Component {
 public:
  Ref<Node> target;  ///< This node, unless another is given.
  /// The local angle to reach. A negative one is reached clockwise, by tilting to the right.
  float endEulerAngles = 0;
  /// A press on the SpriteTouch beside it does what manualTrigger does.
  bool enableSpriteTouchTrigger = true;
  Event<> onFinished;

  /// Shows the tilt hint and heeds the sensor, until the end angle or `end`.
  void begin();
  void end();
  /// Finishes the turn without the child.
  void manualTrigger();

 private:
  void Begin() override;
  void Tick() override;
  void FollowTilt();
  void TurnByItself();
  float AngleLeft() const;
  void Turn(float degrees);
  void Finish();

  bool tilting_ = false;
  bool automatic_ = false;
};

}  // namespace tavi
