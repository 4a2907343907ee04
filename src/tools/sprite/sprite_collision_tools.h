#pragma once

#include <vector>

#include "tools/sprite/sprite_tool.h"

namespace tavi {

/// A sprite tool with targets, which are enabled only while it is dragged.
class SpriteCollisionTriggerTool final : public SpriteTool {
 public:
  std::vector<Ref<Collider>> cols;
  /// One hover until the tool has tweened home; `hoverSoundPath` is then an effect, not a loop.
  bool sendHoverOnce = false;
  Ref<Node> shadow;  ///< Hidden until it has tweened home.

  Event<> onBeginDrag, onEndDrag;
  /// In each frame in which the first hit is a target.
  Event<> onHover;

  /// The target under the tool, or empty.
  Ref<Collider> hoverCollider2D() const { return hovered_; }

  // The drag calls these by name.
  void OnToolHover(const ColliderHits& hits);
  void OnToolHoverOut();

 private:
  void Begin() override;
  void Disabled() override;
  void OnBeginDragAction() override;
  void OnEndDragAction() override;
  void OnTweenBackAction();

  Ref<Collider> hovered_;
  bool hoverSent_ = false;
};

/// The lean kind: targets and tips that are on during a drag, and no looks or sounds.
class SpriteDragCollistionTool final : public Component {
 public:
  std::vector<Ref<Collider>> colliders;
  bool sendHoverEvtOnce = false;  ///< One hover in its life.
  Ref<Node> dragHideTip;
  std::vector<Ref<Node>> draggingTips;

  Event<> onHoverCollisionsEvt;
  /// The target of the last hover.
  Ref<Collider> currentCollider;

  Ref<SpriteDrag> drager() const { return Get<SpriteDrag>(); }
  /// The drag calls this by name.
  void OnToolHover(const ColliderHits& hits);

 private:
  void Begin() override;
  void SetInUse(bool inUse);

  bool hoverSent_ = false;
};

}  // namespace tavi
