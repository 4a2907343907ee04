#pragma once

#include "tools/drag/base_tool.h"
#include "tools/foam/lather.h"

namespace tavi {

/// A tool on a canvas that leaves foam where its trigger point passes.
class FoamMaker : public BaseTool, public Lather {
 public:
  void AddFoam(Vec3 worldPoint);
  /// The radius is in the container's units.
  void RemoveFoam(Vec3 worldPoint, float radius) { PopBlobsNear(worldPoint, radius); }
  /// Opens all slots again, and leaves the blobs where they are.
  void ClearFoamData() { ForgetBlobs(); }
  /// Falls silent and, unless `keepStatus`, takes all the foam away.
  void ResetStatus() override;

  /// Once in the tool's life, when `addFoamCompleteRate` of the slots carry foam.
  Event<> onAddComplete;

 protected:
  using Lather::Lather;

  /// For an empty Ref it does nothing.
  static void Deselect(Ref<FoamMaker> current);

 private:
  void Disabled() final { OnDragToolEnd(); }
  void OnDragTool() final;
  virtual void OnBlobAdded() {}

  bool completed_ = false;
};

/// Its blobs pulse, and it tells the progress bar of each.
class FoamTool final : public FoamMaker {
 public:
  FoamTool() : FoamMaker(Blobs::Pulsing) {}
  static void DisableCurrentFoamTool() { Deselect(currentTool.As<FoamTool>()); }

 private:
  void OnBlobAdded() override;
};

/// One of a group to choose from. Its blobs lie still, and it has no progress bar.
class FoamGroupTool final : public FoamMaker {
 public:
  FoamGroupTool() : FoamMaker(Blobs::Still) {}
  static void DisableCurrentFoamTool() { Deselect(currentTool.As<FoamGroupTool>()); }
  void ResetStatus() override;
};

}  // namespace tavi
