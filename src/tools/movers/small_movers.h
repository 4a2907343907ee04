#pragma once

#include "engine/scene/node.h"

namespace tavi {

/// Walks its node along the children of `roadRoot`, from its first frame on.
class MoveWithPoint final : public Component {
 public:
  Ref<Node> roadRoot;
  float during = 1;  ///< Each stretch takes this, divided by the number of points.
  bool finishToHide = true;
  int num = 0;  ///< The point reached. A new start does not reset it.

  Routine StartMove();

 private:
  void Begin() override { Start(StartMove()); }
};

/// A pupil that drifts towards the finger, within a box round its place, and back when the finger lifts.
class EyeFollowMouse final : public Component {
 public:
  float radiusX = 1, radiusY = 1;
  float followDamp = 2, backDamp = 10;

  /// Makes the box anew from the radii, as every frame does.
  void UpdateData() { box_ = Rect::Around(rest_, 2.f * Vec2(radiusX, radiusY)); }

 private:
  void Begin() override { rest_ = node()->LocalPosition(); }
  void Tick() override;

  Vec3 rest_;
  Rect box_;
};

/// Keeps its node on another's world position.
class FollowMaster final : public Component {
 public:
  Ref<Node> master;

 private:
  void LateTick() override;
};

/// Keeps its node at its first local height and between two local x limits, at z 0.
class LimitMove final : public Component {
 public:
  float leftMaxPosX = 90, rightMaxPosX = 250;

 private:
  void Begin() override { height_ = node()->LocalPosition().y; }
  void LateTick() override;

  float height_ = 0;
};

/// Stretches the LineRenderer beside it from where `startPos` first stood to wherever `targetPos` is.
class LineCtrl final : public Component {
 public:
  Ref<Node> startPos, targetPos;

 private:
  void Begin() override;
  void Tick() override;
};

}  // namespace tavi
