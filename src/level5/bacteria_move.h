#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tavi {

class SpriteTouch;

namespace Level5 {

/// Walks its node along the children of `Pos`, one after the other, and then to one point of the last group: on the
/// long path waypoints 0 to 3 and the group 4, on the short one 0 and 1 and the group 2. Steps are per frame. It stops
/// at its end point, where the long path's second button is shown to be tapped.
class BacteriaMove final : public Component {
 public:
  /// Shows the tapping hand at the first button.
  void ShowTip();

  Ref<Node> Pos;
  bool isBig = false;
  int curPos = 0;      ///< The waypoint being approached.
  float speed = 0.2f;  ///< World units a frame, at most.
  bool isFinish = false;
  int num = 0;  ///< The end point, within the last group.
  std::vector<Ref<SpriteTouch>> btn;

 private:
  void Begin() override;
  void Tick() override;
  /// Toward it in x and y, with z 0; true once it is there.
  bool Approach(Ref<Node> point);
};

}  // namespace Level5
}  // namespace tavi
