#pragma once

#include "engine/physics/collider.h"
#include "tools/drag/canvas_drag.h"

namespace tavi {

/// Watches the CanvasDrag beside it against the box round `Dragzone`. That collider is on only while the target moves
/// in a drag, whether or not this component is enabled.
class DragZone : public Component {
 public:
  Ref<Collider> Dragzone;

 protected:
  /// After each frame of a drag in which the target is outside.
  virtual void OnOutside(CanvasDrag& drag) = 0;

 private:
  void Begin() override;
  void LateTick() override;
  void SetWatching(bool watching);

  Ref<CanvasDrag> drag_;
  bool watching_ = false;
};

/// Keeps its node in the zone.
class CanvasDragTool final : public DragZone {
  void OnOutside(CanvasDrag& drag) override;
};

/// Drops its node where it first leaves the zone, by disabling the drag.
class CanvasDragDisAppearTool final : public DragZone {
 public:
  bool isAlive = true;

 private:
  void OnOutside(CanvasDrag& drag) override;
};

}  // namespace tavi
