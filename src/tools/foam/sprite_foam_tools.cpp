/*
 * Lathers and rinses with dragged sprites. The foam tool fills its slots up to the goal, and the
 * clean tool pops the blobs of that same foam tool until none is left. Either one marks itself
 * finished and retires, and the shared base calls onComplete when the tween back is over.
 */
#include "tools/foam/sprite_foam_tools.h"

#include <algorithm>

#include "engine/scene/describe.h"
#include "tools/trimmings.h"

namespace tavi {

TAVI_COMPONENT(SpriteLatherTool, SpriteRubTool) { TAVI_FIELDS(used); }
TAVI_COMPONENT(SpriteFoamTool, SpriteLatherTool) { Lather::Describe(type); }
TAVI_COMPONENT(SpriteFoamCleanTool, SpriteLatherTool) { TAVI_FIELDS(foamTool, dragParticle, triggerRadius, maxY); }

void SpriteLatherTool::OnBeginDragAction() {
  SpriteRubTool::OnBeginDragAction();
  ShowSprite(used);
}

void SpriteLatherTool::OnEndDragAction() {
  SpriteRubTool::OnEndDragAction();
  Trimmings::Show(draggingTip, false);
}

void SpriteLatherTool::OnTweenBackAction() {
  if (finished_) onComplete();
  ShowDefaultSprite();
}

// Lathering

void SpriteFoamTool::Begin() {
  SpriteRubTool::Begin();
  if (checkData) Init(checkData);
}

void SpriteFoamTool::Init(ScribbleCheckDataPtr data) {
  checkData = std::move(data);
  ForgetBlobs();
  // Touch is switched on again only after a finished round; otherwise touchEnable keeps the value
  // it had.
  if (std::exchange(finished_, false)) drager()->touchEnable = true;
  drager()->SetCanDrag(true);
}

void SpriteFoamTool::OnDragAction() {
  // Once the goal is met, the rest of the drag adds nothing.
  if (!finished_) AddFoam(drager()->TriggerPoint());
}

void SpriteFoamTool::OnEndDragAction() {
  SpriteLatherTool::OnEndDragAction();
  ShowDefaultSprite();
}

void SpriteFoamTool::AddFoam(Vec3 worldPoint) {
  if (!foamAddContainer) return;
  while (AddBlobNear(worldPoint)) {
    if (IsLathered()) return Finish();
  }
  // The share that the goal leaves out is added, so that progress meets 1 where the foam meets the
  // goal: at 0.9, a share of 0.5 reports 0.6.
  onProgress(FoamShare() + 1 - addFoamCompleteRate);
}

void SpriteFoamTool::Finish() {
  finished_ = true;
  node()->SetLocalScale(1);
  Retire();
}

void SpriteFoamTool::RemoveFoam(Vec3 worldPoint, float radius) {
  PopBlobsNear(worldPoint, radius);
  // Here progress counts the bare slots: a share of 0.25 reports 0.75, and an empty map reports 1.
  onProgress(1 - FoamShare());
}

// Rinsing

void SpriteFoamCleanTool::OnBeginDragAction() {
  SpriteLatherTool::OnBeginDragAction();
  Trimmings::Run(dragParticle, true);
}

void SpriteFoamCleanTool::OnDragAction() {
  const Ref<Node> target = drager()->Target();
  const Vec3 position = target->LocalPosition();
  // The height is capped before the trigger point is read, which by default is the target's own
  // position, so rinsing happens where the sprite is shown.
  target->SetLocalPosition({position.x, std::min(position.y, maxY), position.z});
  foamTool->RemoveFoam(drager()->TriggerPoint(), triggerRadius);
  if (!foamTool->IsCleanOver()) return;
  finished_ = true;
  Retire();
  DestroyComponent(Get<Collider>());
}

void SpriteFoamCleanTool::OnEndDragAction() {
  SpriteLatherTool::OnEndDragAction();
  Trimmings::Run(dragParticle, false);
}

}  // namespace tavi
