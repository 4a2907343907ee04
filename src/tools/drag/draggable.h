#pragma once

#include <string>

#include "engine/graphics/camera.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace tavi {

/// The shape round the trigger point that looks for targets. `Range` is a box.
enum class TriggerType { Point, Circle, Range };

enum class DragBackEffect {
  None,  ///< The same as Immediately.
  Immediately,
  TweenPosition,
  TweenScale,  ///< Is home at once, and grows there from nothing.
  ScaleDestroy,
  FadeOutDestroy,
  Destroy,
};

/// What CanvasDrag and SpriteDrag have in common: a target that trails the finger, a trigger that looks for colliders,
/// and the ways of going home, which is where the last drag began.
class Draggable : public Component {
 public:
  Ref<Node> dragTarget;       ///< What moves: this node, unless another is given.
  Ref<Camera> rayCastCamera;  ///< The main one, unless another is given.
  /// Puts the target's origin under the finger, rather than the point it was picked up by.
  bool isDragOriginPoint = false;
  Vec2 dragOffset;

  // How the target changes while it is carried.
  float dragOffsetZ = 0;
  float dragChangeScale = 1;
  float dragChangeRotate = 0;

  Ref<Node> triggerPos;  ///< The drag target, unless another is given.
  TriggerType triggerType = TriggerType::Point;
  float triggerRadius;  ///< In world units.
  Vec2 triggerRange;    ///< Half the box, in world units.

  /// Switches on the calls by name below. A hit node is given the drag target; this node is given the ColliderHits.
  bool sendHoverEvent = false;
  std::string onHoverMethodName = "OnHover";
  std::string onHoverOutMethodName = "OnHoverOut";
  std::string onDropMethodName = "OnDrop";

  bool releaseAutoBack = false;
  DragBackEffect backEffect = DragBackEffect::None;
  float backDuring = 0.5f;
  Ease tweenEase = Ease::Linear;

  /// A drag was cut short, by disabling or SetCanDrag, and no end event will follow: the time to fall silent.
  Event<> onInterrupted;

  /// The finger is down on it.
  bool IsHeld() const { return held_; }
  /// Held, and following.
  bool isDragging() const { return held_ && dragging_; }
  bool canDrag() const { return canDrag_; }
  /// Switching it off in mid-drag leaves the target as and where it is.
  void SetCanDrag(bool can);
  /// Whether a press that reached it now would pick it up, vetoes aside.
  virtual bool CanBePickedUp() const = 0;

  // These hold before the first frame too.

  Ref<Node> Target() const { return dragTarget ? dragTarget : node(); }
  Vec3 TriggerPoint() const { return Trigger()->Position(); }
  Vec3 orginToTriggerOffset() const { return Target()->Position() - TriggerPoint(); }
  /// The colliders under the trigger now.
  ColliderHits TriggerHits() const;

  void BackPosition() { BackPosition(backEffect, backDuring); }
  void BackPosition(DragBackEffect effect, float during);

  // Back to the pose of the first frame.

  void SetDefaultPosition();
  void SetDefaultRotation();
  void SetDefaultScale();

 protected:
  /// Whether poses remember their position in the parent or in the world.
  enum class Space { Local, World };
  struct Pose {
    Vec3 position, angles, scale;
  };

  Draggable(Space space, float triggerSize) : triggerRadius(triggerSize), triggerRange(triggerSize), space_(space) {}

  /// Runs once: before the first frame, or before a back that comes earlier.
  virtual void SetUp();
  virtual Physics::Filter TriggerFilter() const = 0;
  virtual void GoBack(DragBackEffect effect, float during) = 0;

  Vec2 WorldPointAt(Vec2 screenPoint) const;
  /// Takes the target from whatever was moving it, makes its pose the home and lifts it.
  void PickUp(Vec2 screenPoint);
  void Swell(float seconds);
  /// Moves the target towards a world point, more tightly with every frame of the drag.
  void Follow(Vec2 aim);
  /// Lets scale and angle ease back to those of home.
  void Relax();
  void MoveInDepth(float z);
  /// Forgets the gesture, so that the rest of it is ignored.
  void LetGo();

  /// The effect's motion alone. Gives the tween that ends it, which is not playing if the effect takes no time.
  Tween PlayBackEffect(DragBackEffect effect, float during);
  bool PlaysBackEffect() const { return back_.IsPlaying(); }
  static bool Destroys(DragBackEffect effect) { return effect >= DragBackEffect::ScaleDestroy; }

  /// Calls the method on the nodes of the hits, this one aside.
  void TellTargets(const std::string& method, std::span<const Ref<Collider>> hits) const;
  void TellSelf(const std::string& method, const ColliderHits& hits) const;
  void TellHoverOut() const;

  Pose home_;
  Vec2 grip_;  // From the finger to the target at the pick-up.
  bool held_ = false;
  bool dragging_ = false;
  bool canDrag_ = true;

 private:
  void Begin() final { SetUpOnce(); }
  void Enabled() final { LetGo(); }
  void Disabled() final { LetGo(); }

  void SetUpOnce();
  Ref<Node> Trigger() const { return triggerPos ? triggerPos : Target(); }
  Pose PresentPose() const;
  void PutAt(Vec3 position);
  Tween StartBackTweens(DragBackEffect effect, float during);

  const Space space_;
  bool isSetUp_ = false;
  Pose default_;
  float damping_ = 0;
  Tween scaling_, turning_;  // Of the lift, the release or the back: whichever came last.
  bool relaxing_ = false;
  Tween back_;
};

/// The first of the hits that is in the list, or empty.
Ref<Collider> FirstListed(const ColliderHits& hits, const std::vector<Ref<Collider>>& list);

/// Brings a node's x and y into the box round a collider, which need not be enabled.
void KeepInside(Ref<Node> node, const Collider& zone);

}  // namespace tavi
