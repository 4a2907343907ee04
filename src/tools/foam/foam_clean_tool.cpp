/*
 * Rinses the blobs of several makers while the tool is dragged. FoamCleaner counts the foam before
 * and after each move and hands both numbers to OnRinsed, where each kind of tool decides whether
 * that move finished the job.
 */
#include "tools/foam/foam_clean_tool.h"

#include "engine/scene/describe.h"
#include "tools/tool_topics.h"
#include "tools/trimmings.h"

namespace tavi {

TAVI_COMPONENT(FoamCleaner, BaseTool) { TAVI_FIELDS(foamTools, showerParticle, onCleanComplete); }
TAVI_COMPONENT(FoamCleanTool, FoamCleaner) { TAVI_FIELDS(deviation, showProgress); }
TAVI_COMPONENT(FoamCleanGroupTool, FoamCleaner) {}

int FoamCleaner::FoamLeft() const {
  int count = 0;
  for (const Ref<FoamTool> maker : foamTools) count += maker->foamCount();
  return count;
}

void FoamCleaner::RemoveAllFoam() {
  for (const Ref<FoamTool> maker : foamTools) maker->ResetStatus();
}

void FoamCleaner::OnDragToolBegin() {
  BaseTool::OnDragToolBegin();
  Trimmings::Run(showerParticle, true);
  FoamTool::DisableCurrentFoamTool();
}

void FoamCleaner::OnDragTool() {
  BaseTool::OnDragTool();
  const int before = FoamLeft();
  for (const Ref<FoamTool> maker : foamTools) maker->RemoveFoam(drager()->TriggerPoint(), drager()->triggerRadius);
  OnRinsed(before, FoamLeft());
}

void FoamCleaner::OnDragToolTweenOver() {
  BaseTool::OnDragToolTweenOver();
  // The shower runs on after the finger lets go, and stops when the flight home is over.
  Trimmings::Run(showerParticle, false);
}

void FoamCleanTool::Begin() {
  BaseTool::Begin();
  totalFoamCount_ = FoamLeft();
}

void FoamCleanTool::OnRinsed(int before, int left) {
  if (showProgress && totalFoamCount_ > 0) {
    // With 40 blobs at the first frame and 10 left, this reports 30 / 40 = 0.75.
    Messenger::Dispatch(kSetProgress, node()->name, static_cast<float>(totalFoamCount_ - left) / totalFoamCount_);
  }
  // A move that began without foam cannot complete. With a deviation of 2, going from 5 blobs to 2
  // does, and the last two are left to RemoveAllFoam.
  if (before == 0 || left > deviation) return;
  RemoveAllFoam();
  if (showProgress) Messenger::Dispatch(kHideProgress);
  onCleanComplete.Raise();
}

void FoamCleanGroupTool::OnRinsed(int before, int left) {
  if (before > 0 && left == 0) onCleanComplete.Raise();
}

}  // namespace tavi
