/*
 * Dresses a drag with a swapped sprite, tips, particles and sounds, and for SpriteDragTool also
 * keeps the sprite in a zone and reports its movement. Begin hooks the steps to the events of the
 * SpriteDrag beside it, and the end step undoes what the begin step showed. That end step also
 * runs on disabling, possibly with no drag before it, so it must be harmless to repeat.
 */
#include "tools/sprite/sprite_tool.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "tools/trimmings.h"

namespace tavi {

TAVI_COMPONENT(SpriteTool, Component) {
  TAVI_FIELDS(usedSprite, tips, draggingTips, dragingParticle, beginDragSoundPath, startDragSoundTipPath,
              draggingSoundPath, hoverSoundPath);
}
TAVI_COMPONENT(SpriteDragTool, SpriteTool) { TAVI_FIELDS(dragZone, moveDistance, onDragMove); }

void SpriteTool::Begin() {
  const Ref<SpriteDrag> drag = drager();
  // The step is virtual, so this one subscription also runs a derived tool's override.
  drag->OnBeginDragAction.Add(this, &SpriteTool::OnBeginDragAction);
  drag->OnEndDragAction.Add(this, &SpriteTool::OnEndDragAction);
  drag->onInterrupted.Add(this, &SpriteTool::StopLoops);
  if (const Ref<SpriteRenderer> renderer = drag->Target()->Get<SpriteRenderer>()) defaultSprite_ = renderer->sprite;
}

void SpriteTool::OnBeginDragAction() {
  ShowUsedSprite(true);
  Trimmings::Run(dragingParticle, true);
  Trimmings::Show(draggingTips, true);
  Trimmings::Show(tips, false);
  Trimmings::PlayEffect(beginDragSoundPath);
  if (drager()->IsHeld()) Trimmings::PlayLoop(draggingSoundPath);
  Trimmings::PlayOnce(startDragSoundTipPath);
}

void SpriteTool::OnEndDragAction() {
  ShowUsedSprite(false);
  Trimmings::Run(dragingParticle, false);
  Trimmings::Show(draggingTips, false);
  StopLoops();
}

void SpriteTool::ShowUsedSprite(bool used) {
  // Without the check for a repeat, a second call with true would save usedSprite as the default,
  // and the real one would be lost.
  if (!usedSprite || used == showsUsedSprite_ || !drager()) return;
  const Ref<SpriteRenderer> renderer = drager()->Target()->Get<SpriteRenderer>();
  if (!renderer) return;
  showsUsedSprite_ = used;
  // Read anew at each pick-up, so a sprite changed since Begin is the one that comes back.
  if (used) defaultSprite_ = renderer->sprite;
  renderer->sprite = used ? usedSprite : defaultSprite_;
}

void SpriteTool::StopLoops() {
  Trimmings::StopMusic(hoverSoundPath);
  Trimmings::StopMusic(draggingSoundPath);
}

void SpriteDragTool::Begin() {
  SpriteTool::Begin();
  drager()->OnDragAction.Add(this, &SpriteDragTool::OnDragAction);
}

void SpriteDragTool::OnBeginDragAction() {
  SpriteTool::OnBeginDragAction();
  // Measuring starts from where the target is once picked up, so the jump from its last resting
  // place is not taken for movement.
  lastPosition_ = drager()->Target()->Position();
}

void SpriteDragTool::OnDragAction() {
  const Ref<Node> target = drager()->Target();
  // Held in the zone before the distance is taken, so pushing against the edge does not count as
  // moving.
  if (dragZone) KeepInside(target, *dragZone);
  const Vec2 position = target->Position();
  // The distance is that of one frame and does not add up: with 0.02, two frames of 0.015 raise
  // nothing, and one of 0.03 does.
  if (glm::distance(std::exchange(lastPosition_, position), position) > moveDistance) onDragMove.Raise();
}

}  // namespace tavi
