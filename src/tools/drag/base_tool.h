#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "tools/drag/canvas_drag.h"

namespace tavi {

/// How a tool on a canvas looks and sounds while the CanvasDrag beside it is used. Every picture, tip and sound is
/// optional, and a clip wins over the path of the same role. Swipes that do not move the tool go to the scrolling bar
/// that it is in.
class BaseTool : public Component, public PointerClickHandler, public DragHandler, public HitFilter {
 public:
  /// The painting tool that is in use.
  static inline Ref<BaseTool> currentTool;

  bool keepStatus = false;  ///< ResetStatus leaves the tool's work alone.

  Ref<Image> tool_default_Image;
  Ref<Image> tool_bottom_img;  ///< Fades out while the tool is away.
  Ref<Image> tool_extra_img;   ///< Stays behind.
  SpritePtr tool_used_sprite;
  Ref<Node> tool_default_go, tool_use_go;  ///< Shown at rest, and in use.

  bool enableClickAnim = false;
  float jumpHeight = 25;
  float rotateAngle = 15;
  bool canEdgeFlip = false;  ///< Mirrors the picture at the left edge of the screen, and back at the right.
  float edgeDistance = 20;

  AudioClip clickToolSound, startDragSound, dragingToolSound, endDragSound;
  std::string clickToolSoundPath, startDragSoundPath, dragingToolSoundPath, endDragSoundPath;
  /// At the first drag only.
  AudioClip startDragVoice;
  std::string startDragVoicePath;

  Ref<Node> dragDestroyTip, dragHideTip;
  /// Shown from the pick-up for `hideDragginTipsTime`; if that is 0, for the whole drag.
  Ref<Node> draggingTip;
  std::vector<Ref<Node>> draggingTips;
  float hideDragginTipsTime = 3;

  Event<> onToolPreStart, onToolStart, onToolClick;
  /// At a release and at every back, but not when SetDragEnable cuts a drag short.
  Event<> onToolEnd;

  Ref<CanvasDrag> drager() const { return Get<CanvasDrag>(); }
  /// Switching it off in mid-drag leaves the tool where it is, for the caller to animate.
  void SetDragEnable(bool value);
  /// The hit switch of the graphic on the tool's node.
  void SetTouchEnable(bool value);
  bool GetTouchEnable() const;
  /// Sends a tool that is being dragged home, and leaves its dragging off.
  void CancelDrag();

  virtual void ResetStatus() {}
  virtual void InitStatus() {}
  virtual void OnClickTool() { onToolClick.Raise(); }

  /// The tool cannot be used during the bounce.
  void PlayJumpAnim();
  /// Lifts the picture and rocks it until ResetAnim.
  void PlayRotateAnim();
  void ResetAnim();
  void HideDraggingTip();
  /// Ends the drag loop.
  void StopSounds();

  /// Whether the finger is pulling upward: a drag check for tools in a bar that scrolls sideways.
  static bool DragValidCheck(const PointerEvent& event);

  /// A tool that is away lets the pointer through.
  bool AcceptsPointerAt(Vec2) const override { return !IsAway(); }
  void OnPointerClick(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 protected:
  // An override of any of these runs the base's step first.

  void Begin() override;
  void Destroyed() override { StopSounds(); }
  virtual void OnDragToolBegin();
  virtual void OnDragTool() { FlipTool(); }
  virtual void OnDragToolEnd();
  virtual void OnDragToolTweenStart() { PlayEndSound(); }
  virtual void OnDragToolTweenOver();

  void PlayStartSound() const;
  void StartDragLoop();
  void PlayEndSound() const;
  /// Gives the picture the sprite that it had at first.
  void ShowDefaultSprite();

 private:
  bool IsAway() const;
  void ShowInUse(bool inUse);
  void ShowSprite(const SpritePtr& sprite);
  void FadeBottom(float alpha);
  void FlipTool();

  Ref<ScrollView> bar_;
  bool swiping_ = false;
  std::string dragLoopKey_;

  // The picture as it was before the first frame.
  SpritePtr restSprite_;
  Vec2 restPosition_;
  Vec3 restScale_, restAngles_;
};

}  // namespace tavi
