/*
 * Uncovers a picture on one surface, either by dragging the tool or by selecting it with a tap and
 * painting with the finger. Both ways prepare the surface first, then send each point through
 * PaintAt, which draws and checks progress, and close with EndStroke. The shared `currentTool`
 * decides which tool may follow the finger, and `fingerPaints_` tells whether a finger stroke is
 * under way.
 */
#include "tools/paint/scribble_tool.h"

#include "engine/input/input.h"
#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"

namespace tavi {
namespace {

constexpr float kHandFadeSeconds = 0.5f;
constexpr float kLeastFingerMove = 10;
constexpr int kFadeFrames = 50;

}  // namespace

TAVI_COMPONENT(ScribbleTool, CheckedPaintTool) {
  TAVI_FIELDS(scribbleMode, painterCanvas, hand, sourceTex, sourceTexPath);
}

void ScribbleTool::Begin() {
  CollisionTriggerTool::Begin();
  // FollowFinger moves the hand about, and Select brings it back to this place.
  if (hand) handRest_ = hand->node()->LocalPosition();
  // A drag that is cut short has no end, and the next stroke must not be joined to it.
  if (drager()) drager()->onInterrupted.Add(this, &ScribbleTool::EndStroke);
}

void ScribbleTool::PrepareCanvas() {
  if (TexturePtr picture = Picture(sourceTex, sourceTexPath)) painterCanvas->SetSourceTexture(std::move(picture));
  GivePen(*painterCanvas);
  painterCanvas->Init();
  painterCanvas->SetErase(false);
}

void ScribbleTool::PaintAt(Vec2 screenPoint, ProgressBar bar) {
  painterCanvas->Drawing(screenPoint);
  Check(screenPoint, bar);
}

void ScribbleTool::EndStroke() {
  if (painterCanvas) painterCanvas->EndDraw();
  EndCheck();
}

void ScribbleTool::ResetStatus() {
  CollisionTriggerTool::ResetStatus();
  if (!keepStatus) {
    // Two fades at once would both set the alpha, and the older one could dispose of the surface
    // early.
    fade_.Stop();
    fade_ = Start(FadeCanvasOut());
    m_SendComplete = false;
  }
  DisableCurrentScribbleTool();
}

Routine ScribbleTool::FadeCanvasOut() {
  if (!painterCanvas->isInited()) co_return;
  for (int frame = 0; frame < kFadeFrames; ++frame) {
    // Runs from 1 at frame 0 through 0.5 at frame 25 to 0.02 at frame 49; disposing of the surface
    // takes away the rest. The length is counted in frames, not seconds.
    painterCanvas->SetCanvasAlpha(1 - static_cast<float>(frame) / kFadeFrames);
    co_await EndOfFrame();
  }
  painterCanvas->Dispose();
}

// Dragging the pen

void ScribbleTool::OnDragToolBegin() {
  CollisionTriggerTool::OnDragToolBegin();
  if (scribbleMode != ScribbleMode::DragPen) return;
  currentTool = this;
  PrepareCanvas();
}

void ScribbleTool::OnDragTool() {
  BaseTool::OnDragTool();
  if (scribbleMode == ScribbleMode::DragPen) PaintAt(PenPoint(), ProgressBar::Told);
}

void ScribbleTool::OnDragToolEnd() {
  CollisionTriggerTool::OnDragToolEnd();
  if (scribbleMode == ScribbleMode::DragPen) EndStroke();
}

// Painting with the finger

void ScribbleTool::OnClickTool() {
  BaseTool::OnClickTool();
  if (scribbleMode != ScribbleMode::MouseMove) return;
  const Ref<ScribbleTool> selected = currentTool.As<ScribbleTool>();
  if (selected) selected->ResetAnim();
  selected.Get() == this ? Deselect() : Select();
}

void ScribbleTool::DisableCurrentScribbleTool() {
  const Ref<ScribbleTool> selected = currentTool.As<ScribbleTool>();
  if (!selected) return;
  if (selected->scribbleMode == ScribbleMode::MouseMove) selected->ResetAnim();
  selected->Deselect();
}

void ScribbleTool::Select() {
  PlayRotateAnim();
  currentTool = this;
  PrepareCanvas();
  if (!hand) return;
  hand->node()->SetActive(true);
  // FollowFinger refuses to paint while the hand is not the last child.
  hand->node()->SetAsLastSibling();
  // A fade-out left from an earlier Deselect would switch the hand off when it completes.
  KillTweens(hand);
  hand->node()->SetLocalPosition(handRest_);
  hand->color = Color::White().WithAlpha(0);
  Fade(hand, 1, kHandFadeSeconds);
}

void ScribbleTool::Deselect() {
  currentTool = {};
  StopFingerPainting();
  if (!hand) return;
  KillTweens(hand);
  Fade(hand, 0, kHandFadeSeconds).OnComplete(this, [this] { hand->node()->SetActive(false); });
}

void ScribbleTool::Tick() {
  if (scribbleMode != ScribbleMode::MouseMove || currentTool.Get() != this) return;
  const PointerState& pointer = Input::Pointer();
  if (pointer.pressed) {
    pressPosition_ = pointer.position;
    onToolStart.Raise();
    PlayStartSound();
  } else if (pointer.held) {
    FollowFinger(pointer.position);
  } else if (fingerPaints_) {
    PlayEndSound();
    StopFingerPainting();
    onToolEnd.Raise();
  }
}

void ScribbleTool::FollowFinger(Vec2 screenPoint) {
  if (!fingerPaints_) {
    // Keeps a plain tap from leaving a mark. After a press at (100, 100), a finger at (106, 108)
    // is exactly 10 away and still waits, while (107, 108) starts the stroke.
    if (glm::distance(screenPoint, pressPosition_) <= kLeastFingerMove) return;
    fingerPaints_ = true;
    StartDragLoop();
  }
  if (const Ref<Node> holder = hand ? hand->node()->Parent() : nullptr) {
    if (hand->node()->SiblingIndex() != holder->ChildCount() - 1) return;
    hand->node()->SetAnchoredPosition(ScreenToLocal(*holder, screenPoint));
    // The point is read back from the hand, so the paint lands where the hand now stands.
    screenPoint = ScreenPointOf(hand->node()->Position());
  }
  PaintAt(screenPoint, ProgressBar::Silent);
}

void ScribbleTool::StopFingerPainting() {
  // Reached from Tick, Deselect and Disabled, so it acts only if a finger stroke is under way and
  // clears the flag in the same step.
  if (!std::exchange(fingerPaints_, false)) return;
  StopSounds();
  EndStroke();
}

}  // namespace tavi
