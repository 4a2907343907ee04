#pragma once

#include <vector>

#include "engine/motion/particle_system.h"
#include "tools/foam/foam_tool.h"

namespace tavi {

/// A tool on a canvas that rinses foam away within the `triggerRadius` of its drag.
class FoamCleaner : public BaseTool {
 public:
  int FoamLeft() const;
  /// Resets the makers.
  void RemoveAllFoam();

  std::vector<Ref<FoamTool>> foamTools;
  Ref<ParticleSystem> showerParticle;  ///< Plays until the tool is back.
  Event<> onCleanComplete;

 private:
  void Disabled() final { OnDragToolEnd(); }
  void OnDragToolBegin() final;
  void OnDragTool() final;
  void OnDragToolTweenOver() final;
  /// After each move, with the blobs that there were before it and are now.
  virtual void OnRinsed(int before, int left) = 0;
};

/// Takes the last few blobs away by itself. Its progress counts from the foam that there is at its first frame, so it
/// should become active after the lathering.
class FoamCleanTool final : public FoamCleaner {
 public:
  int deviation = 0;  ///< It completes when no more blobs than this are left.
  bool showProgress = false;

 private:
  void Begin() override;
  void OnRinsed(int before, int left) override;

  int totalFoamCount_ = 0;
};

/// Completes with the very last blob, and leaves the makers as they are.
class FoamCleanGroupTool final : public FoamCleaner {
  void OnRinsed(int before, int left) override;
};

}  // namespace tavi
