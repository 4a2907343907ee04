/*
 * Lathers along the drag: each move fills open slots near the trigger point, until none is in
 * reach or the goal is first met. The selected tool is shared through the static currentTool,
 * which resetting or deselecting empties.
 */
#include "tools/foam/foam_tool.h"

#include "engine/scene/describe.h"
#include "tools/tool_topics.h"
#include "tools/trimmings.h"

namespace tavi {

TAVI_COMPONENT(FoamMaker, BaseTool) {
  Lather::Describe(type);
  TAVI_FIELDS(onAddComplete);
}
TAVI_COMPONENT(FoamTool, FoamMaker) {}
TAVI_COMPONENT(FoamGroupTool, FoamMaker) {}

void FoamMaker::OnDragTool() {
  BaseTool::OnDragTool();
  AddFoam(drager()->TriggerPoint());
}

void FoamMaker::AddFoam(Vec3 worldPoint) {
  while (AddBlobNear(worldPoint)) {
    OnBlobAdded();
    // The flag is exchanged only once the goal is met. Later moves still add blobs, but do not
    // raise the event again.
    if (IsLathered() && !std::exchange(completed_, true)) return onAddComplete.Raise();
  }
}

void FoamMaker::ResetStatus() {
  Trimmings::StopMusic(dragingToolSoundPath);
  StopSounds();
  ShowDefaultSprite();
  // With keepStatus both the foam and the selection stay.
  if (keepStatus) return;
  PopAllBlobs();
  if (currentTool && currentTool->Type() == Type()) currentTool = {};
}

void FoamMaker::Deselect(Ref<FoamMaker> current) {
  if (!current) return;
  current->ResetAnim();
  currentTool = {};
  if (current->tool_used_sprite) current->ShowDefaultSprite();
}

// Progress is measured against the goal: at a goal of 0.8, a share of 0.4 reports 0.5.
void FoamTool::OnBlobAdded() { Messenger::Dispatch(kSetProgress, node()->name, FoamShare() / addFoamCompleteRate); }

void FoamGroupTool::ResetStatus() {
  ResetAnim();
  FoamMaker::ResetStatus();
}

}  // namespace tavi
