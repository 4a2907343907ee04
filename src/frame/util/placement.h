#pragma once

#include "engine/scene/node.h"
#include "frame/util/screen_util.h"

namespace tavi {

/// Makes its node as large in the world as its own scale says, whatever the scales above it.
class RootScale final : public Component {
  void Begin() override;
};

/// Scales a layer of the world along with a canvas.
class Native2DLayerScaler final : public Component {
 public:
  Ref<Node> referenceCanvas;

 private:
  void Begin() override;
};

/// Pins its node to a point of the screen.
class Native2dAnchor final : public Component {
 public:
  using Position = ScreenPoint;

  void SetPosition();

  Position position = Position::CENTER;
  bool updateAlways = false;
  Ref<Node> canvas;  ///< With `updateAlways`, this rectangle stands in for the screen.

 private:
  void Begin() override { Start(Settle()); }
  void LateTick() override;
  Routine Settle();
  void PlaceAt(Vec2 point);
};

/// The course of a light that is moved over a grid.
class MoveLight final : public Component {
 public:
  Vec2 startPos, currPos;

 private:
  void Begin() override { currPos = startPos; }
};

}  // namespace tavi
