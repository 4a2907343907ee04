/*
 * Gives a tool its looks, sounds and tips while it is dragged, and shares the finger with the
 * scroll view it may lie in. Begin notes how the picture rests and hooks into CanvasDrag, whose
 * actions then lead from OnDragToolBegin to OnDragToolEnd and OnDragToolTweenOver, which restores
 * the resting look. The pointer handlers run beside this and pass swipes on to the scroll view
 * until the tool itself is dragged. The animations work from the noted rest, so Begin has to come
 * before them.
 */
#include "tools/drag/base_tool.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/scene/timers.h"
#include "frame/audio/audio_manager.h"
#include "tools/trimmings.h"

namespace tavi {
namespace {

constexpr char kHideTipsCall[] = "HideTips";

/// A tool marks every press as a drag, so a click is known by how still the finger was.
bool IsClick(const PointerEvent& event) {
  // A press that has strayed 5 units and last moved 0.5 is still a click; one that has strayed 12
  // is not.
  return !event.dragging ||
         (glm::length(event.delta) < 1.1f && glm::distance(event.pressPosition, event.position) < 12);
}

}  // namespace

TAVI_COMPONENT(BaseTool, Component) {
  TAVI_FIELDS(keepStatus, tool_default_Image, tool_bottom_img, tool_extra_img, tool_used_sprite, tool_default_go,
              tool_use_go, enableClickAnim, jumpHeight, rotateAngle, canEdgeFlip, edgeDistance);
  TAVI_FIELDS(clickToolSound, startDragSound, startDragVoice, dragingToolSound, endDragSound, clickToolSoundPath,
              startDragSoundPath, startDragVoicePath, dragingToolSoundPath, endDragSoundPath);
  TAVI_FIELDS(dragDestroyTip, dragHideTip, draggingTip, draggingTips, hideDragginTipsTime);
  TAVI_FIELDS(onToolPreStart, onToolStart, onToolEnd, onToolClick);
  TAVI_METHODS(SetDragEnable, SetTouchEnable, ResetStatus, HideDraggingTip, StopSounds);
}

void BaseTool::Begin() {
  if (tool_default_Image) {
    const Node& picture = *tool_default_Image->node();
    // Noted before anything moves the picture; flips, jumps and ResetAnim count from these values
    // and not from the current ones.
    restSprite_ = tool_default_Image->GetSprite();
    restPosition_ = picture.AnchoredPosition();
    restScale_ = picture.LocalScale();
    restAngles_ = picture.LocalAngles();
  }
  bar_ = InParents<ScrollView>();
  if (const Ref<CanvasDrag> drag = drager()) {
    drag->OnBeginDragAction.Add(this, &BaseTool::OnDragToolBegin);
    drag->OnDragAction.Add(this, &BaseTool::OnDragTool);
    drag->OnEndDragAction.Add(this, &BaseTool::OnDragToolEnd);
    drag->OnTweenStartAction.Add(this, &BaseTool::OnDragToolTweenStart);
    drag->OnTweenOverAction.Add(this, &BaseTool::OnDragToolTweenOver);
    // An interrupted drag ends the loop even if OnDragToolEnd is not reached.
    drag->onInterrupted.Add(this, &BaseTool::StopSounds);
  }
}

// Switches

void BaseTool::SetDragEnable(bool value) {
  if (!drager()) return;
  drager()->SetCanDrag(value);
  // Ends the swipe as well, so OnDrag passes no more of it to the scroll view.
  if (!value) swiping_ = false;
}

void BaseTool::SetTouchEnable(bool value) {
  for (const Ref<Graphic> graphic : node()->GetAll<Graphic>()) graphic->SetTakesHits(value);
}

bool BaseTool::GetTouchEnable() const {
  const Ref<Graphic> graphic = Get<Graphic>();
  return graphic && graphic->TakesHits();
}

// Does nothing unless a drag is under way. It leaves dragging switched off and does not switch it
// on again.
void BaseTool::CancelDrag() {
  if (!drager() || !drager()->isDragging()) return;
  SetDragEnable(false);
  drager()->BackPosition();
}

bool BaseTool::IsAway() const {
  const Ref<CanvasDrag> drag = drager();
  // For a tool in a scroll view the flight back counts as away too; for others only being held
  // does.
  return drag && (drag->IsHeld() || (bar_ && drag->IsBacking()));
}

// The drag

void BaseTool::OnDragToolBegin() {
  // These listeners run before anything changes here, those of onToolStart once the looks and
  // sounds are set.
  onToolPreStart.Raise();
  // This tip is gone for good after the first drag, while dragHideTip is only hidden.
  Destroy(dragDestroyTip);
  Trimmings::Show(draggingTip, true);
  Trimmings::Show(dragHideTip, false);
  Trimmings::Show(draggingTips, true);
  ShowInUse(true);
  // Leaves the extra picture with the former parent, so that it does not travel with the tool.
  // OnDragToolTweenOver takes it back.
  if (tool_extra_img) tool_extra_img->node()->SetParent(drager()->prevParent());

  PlayStartSound();
  // Only for a tool still held, as the end of the drag is what stops the loop.
  if (drager()->IsHeld()) StartDragLoop();
  // The exchange empties both, so the voice is heard on the first drag only.
  Trimmings::PlayOnce(std::exchange(startDragVoicePath, {}), std::exchange(startDragVoice, {}));
  onToolStart.Raise();

  if (hideDragginTipsTime > 0) {
    // A call left from the last drag would hide the new tips too soon: with 3 seconds and drags at
    // 0 and 2, they would go at 3 and not at 5.
    CancelCalls(this, kHideTipsCall);
    CallLater(hideDragginTipsTime, {this, &BaseTool::HideDraggingTip}, kHideTipsCall);
  }
}

void BaseTool::OnDragToolEnd() {
  HideDraggingTip();
  if (bar_) bar_->CancelDrag();
  onToolEnd.Raise();
  StopSounds();
}

void BaseTool::OnDragToolTweenOver() {
  // Waits for the flight back to end, so the tool keeps its look of being in use on the way.
  ShowInUse(false);
  if (!tool_extra_img) return;
  tool_extra_img->node()->SetParent(node());
  tool_extra_img->node()->SetAsFirstSibling();
}

void BaseTool::HideDraggingTip() {
  Trimmings::Show(draggingTip, false);
  Trimmings::Show(draggingTips, false);
}

// Sounds

void BaseTool::PlayStartSound() const { Trimmings::PlayEffect(startDragSoundPath, startDragSound); }

void BaseTool::PlayEndSound() const { Trimmings::PlayEffect(endDragSoundPath, endDragSound); }

void BaseTool::StartDragLoop() {
  // Has to come before the key is replaced, or the old loop could no longer be stopped.
  StopSounds();
  dragLoopKey_ = Trimmings::PlayLoop(dragingToolSoundPath, dragingToolSound);
}

void BaseTool::StopSounds() {
  // Takes the key away first, so that a second call finds none and does nothing.
  const std::string key = std::exchange(dragLoopKey_, {});
  if (const Ref<AudioManager> audio = AudioManager::Existing(); audio && !key.empty()) audio->StopMusicByGUID(key);
}

// Clicks and swipes

void BaseTool::OnPointerClick(PointerEvent& event) {
  if (IsClick(event)) {
    if (enableClickAnim && drager() && drager()->IsEnabled()) PlayJumpAnim();
    Trimmings::PlayOnce(clickToolSoundPath, clickToolSound);
    OnClickTool();
  }
  // The scroll view is told of the end even when the press was no click.
  if (bar_) bar_->OnEndDrag(event);
}

void BaseTool::OnBeginDrag(PointerEvent& event) {
  // The flag lets the scroll view hear of the beginning once for each swipe.
  if (!std::exchange(swiping_, true) && bar_) bar_->OnBeginDrag(event);
}

void BaseTool::OnDrag(PointerEvent& event) {
  // Once the tool itself is dragged, the scroll view must not move along with the finger.
  if (swiping_ && bar_ && !(drager() && drager()->isDragging())) bar_->OnDrag(event);
}

void BaseTool::OnEndDrag(PointerEvent& event) {
  swiping_ = false;
  // With the tool away, the scroll is called off instead of being ended as a swipe.
  if (bar_) IsAway() ? bar_->CancelDrag() : bar_->OnEndDrag(event);
}

// Tells a pull upwards from a swipe along the row. A pull of (10, 10) is at 45 degrees and passes
// if the finger is still rising; (20, 10) is at about 27 and does not.
bool BaseTool::DragValidCheck(const PointerEvent& event) {
  const Vec2 pull = event.position - event.pressPosition;
  const float angle = Degrees(std::atan2(pull.y, pull.x));
  return angle > 30 && angle < 150 && event.delta.y > 0;
}

// The picture

void BaseTool::ShowInUse(bool inUse) {
  if (tool_used_sprite) ShowSprite(inUse ? tool_used_sprite : restSprite_);
  FadeBottom(inUse ? 0 : 1);
  Trimmings::Show(tool_default_go, !inUse);
  Trimmings::Show(tool_use_go, inUse);
}

void BaseTool::ShowDefaultSprite() {
  if (restSprite_) ShowSprite(restSprite_);
}

void BaseTool::ShowSprite(const SpritePtr& sprite) {
  if (!tool_default_Image) return;
  tool_default_Image->SetSprite(sprite);
  tool_default_Image->SetNativeSize();
}

void BaseTool::FadeBottom(float alpha) {
  if (!tool_bottom_img) return;
  // A fade still running from the last change would fight the new one over the alpha.
  KillTweens(tool_bottom_img);
  Fade(tool_bottom_img, alpha, 0.5f);
}

void BaseTool::FlipTool() {
  if (!canEdgeFlip || !tool_default_Image) return;
  const float x = Input::Pointer().position.x;
  // Between the edges the tool keeps the side it was last flipped to.
  if (x >= edgeDistance && x <= kScreenWidth - edgeDistance) return;
  // Starts from the resting scale, so repeated calls do not flip it back and forth. With an edge
  // distance of 100, x = 50 mirrors the picture and 50 from the right edge shows it as it rests.
  const Vec3 scale = restScale_ * Vec3(x < edgeDistance ? -1 : 1, 1, 1);
  for (const Ref<Node> flipped : {tool_default_Image->node(), tool_default_go, tool_use_go}) {
    if (flipped) flipped->SetLocalScale(scale);
  }
}

void BaseTool::PlayJumpAnim() {
  if (!tool_default_Image) return;
  const auto setUsable = [this](bool usable) {
    if (drager()) drager()->SetEnabled(usable);
    SetEnabled(usable);
  };
  // Neither a click nor a drag may start in mid-bounce. OnPointerClick also asks whether the drag
  // is enabled before it starts one.
  setUsable(false);

  const Sequence bounce;
  // With a jump height of 40 the picture goes to 40, 0, 20 and 0 above its rest, 0.1 seconds each.
  // The bottom picture is faint while it is up.
  for (const float height : {1.f, 0.f, 0.5f, 0.f}) {
    bounce.Then(MoveAnchoredY(tool_default_Image, restPosition_.y + jumpHeight * height, 0.1f));
    if (tool_bottom_img) bounce.With(Fade(tool_bottom_img, height > 0 ? 0.2f : 1, 0.1f));
  }
  bounce.OnSettled(this, [setUsable] { setUsable(true); });
}

void BaseTool::PlayRotateAnim() {
  FadeBottom(0);
  if (!tool_default_Image) return;
  const Ref<Node> picture = tool_default_Image;
  KillTweens(picture);
  MoveAnchoredY(picture, restPosition_.y + jumpHeight, 0.5f);
  // Leans to one side first, then swings between the two: with an angle of 15, from 15 to -15 and
  // back, half a second each way, until its tweens are killed.
  RotateLocal(picture, rotateAngle, 0.25f).OnComplete(this, [this, picture] {
    RotateLocal(picture, -rotateAngle, 0.5f).SetEase(Ease::Linear).SetLoops(kForever, Loop::Yoyo);
  });
}

void BaseTool::ResetAnim() {
  FadeBottom(1);
  if (!tool_default_Image) return;
  const Ref<Node> picture = tool_default_Image;
  // The swing of PlayRotateAnim never ends by itself and would pull against the way back to rest.
  KillTweens(picture);
  MoveAnchored(picture, restPosition_, 0.5f);
  RotateLocal(picture, restAngles_, 0.25f);
  // Undoes the mirroring that FlipTool may have left on the picture.
  Scale(picture, restScale_, 0.5f);
}

}  // namespace tavi
