/*
 * Holds the mechanics of a drag: the poses, the damped follow, the tilt and swell, the trigger
 * test and the effects that take a target back. SetUpOnce fixes the default pose, PickUp stores a
 * fresh home pose and the grip, Follow moves the target toward an aim, and Relax or PlayBackEffect
 * leads it home. A subclass decides when these steps run. The scale, turn and back tweens are kept
 * as members, so that a new phase can complete or kill those of the last.
 */
#include "tools/drag/draggable.h"

#include <algorithm>

#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas_group.h"

namespace tavi {
namespace {

constexpr float kFirstDamping = 0.3f;
constexpr float kDampingGain = 0.01f;
constexpr float kTiltSeconds = 0.4f;
constexpr float kRelaxSeconds = 0.25f;

}  // namespace

TAVI_COMPONENT(Draggable, Component) {
  TAVI_FIELDS(dragTarget, rayCastCamera, isDragOriginPoint, dragOffset, dragOffsetZ, dragChangeScale, dragChangeRotate,
              triggerPos, triggerType, triggerRadius, triggerRange, sendHoverEvent, onHoverMethodName,
              onHoverOutMethodName, onDropMethodName, releaseAutoBack, backEffect, backDuring, tweenEase);
  type.Property<&Self::canDrag, &Self::SetCanDrag>("canDrag");
  type.Method<Overload<>(&Self::BackPosition)>("BackPosition");
}

void Draggable::SetUpOnce() {
  if (!std::exchange(isSetUp_, true)) SetUp();
}

void Draggable::SetUp() {
  dragTarget = Target();
  triggerPos = Trigger();
  if (!rayCastCamera) rayCastCamera = Camera::Main();
  // Gives a back that comes before any pick-up a pose to return to.
  home_ = default_ = PresentPose();
}

void Draggable::SetCanDrag(bool can) {
  canDrag_ = can;
  if (!can) LetGo();
}

void Draggable::LetGo() {
  dragging_ = false;
  // Raised only if something was held, and once for each drag. The target is neither moved nor
  // rehung here.
  if (std::exchange(held_, false)) onInterrupted.Raise();
}

Draggable::Pose Draggable::PresentPose() const {
  const Node& target = *Target();
  return {space_ == Space::World ? target.Position() : target.LocalPosition(), target.LocalAngles(),
          target.LocalScale()};
}

void Draggable::PutAt(Vec3 position) {
  space_ == Space::World ? Target()->SetPosition(position) : Target()->SetLocalPosition(position);
}

void Draggable::SetDefaultPosition() {
  if (isSetUp_ && dragTarget) PutAt(default_.position);
}

void Draggable::SetDefaultRotation() {
  if (isSetUp_ && dragTarget) dragTarget->SetLocalAngles(default_.angles);
}

void Draggable::SetDefaultScale() {
  if (isSetUp_ && dragTarget) dragTarget->SetLocalScale(default_.scale);
}

Vec2 Draggable::WorldPointAt(Vec2 screenPoint) const {
  return (rayCastCamera ? rayCastCamera : Camera::Main())->ScreenToWorld(screenPoint);
}

void Draggable::PickUp(Vec2 screenPoint) {
  // A pose caught on its way down would become the home, and a tool would grow with every quick press.
  if (std::exchange(relaxing_, false)) {
    // Completed, not killed, so that the pose read below is the one at rest. With a
    // dragChangeScale of 1.2, a target caught at 1.1 on its way down to 1 would otherwise swell to
    // 1.32.
    scaling_.Complete();
    turning_.Complete();
  }
  KillTweens(Target());
  home_ = PresentPose();
  damping_ = kFirstDamping;
  grip_ = Vec2(Target()->Position()) - WorldPointAt(screenPoint);
  if (dragChangeRotate != 0) {
    turning_ = RotateLocal(Target(), home_.angles + Vec3(0, 0, dragChangeRotate), kTiltSeconds);
  }
  // Follows the reading of home_, which therefore does not contain the offset.
  MoveInDepth(dragOffsetZ);
}

void Draggable::Swell(float seconds) { scaling_ = Scale(Target(), home_.scale * dragChangeScale, seconds); }

void Draggable::Follow(Vec2 aim) {
  // Grows with each call, not with time: 0.31, then 0.32, up to 1 after about 70 calls. A target
  // 10 units from a resting aim is 6.9 away after the first call and about 4.7 after the second.
  damping_ = std::min(1.f, damping_ + kDampingGain);
  const Vec3 position = Target()->Position();
  Target()->SetPosition({Lerp(Vec2(position), aim, damping_), position.z});
}

void Draggable::Relax() {
  KillTweens(Target());
  // Tells the next PickUp to complete these tweens before it reads the pose.
  relaxing_ = true;
  if (dragChangeScale != 0) scaling_ = Scale(Target(), home_.scale, kRelaxSeconds);
  if (dragChangeRotate != 0) turning_ = RotateLocal(Target(), home_.angles, kRelaxSeconds);
}

void Draggable::MoveInDepth(float z) { Target()->SetLocalPosition(Target()->LocalPosition() + Vec3(0, 0, z)); }

void Draggable::BackPosition(DragBackEffect effect, float during) {
  // A back may be asked for before the first set-up, and it needs the home pose.
  SetUpOnce();
  GoBack(effect, during);
}

Tween Draggable::PlayBackEffect(DragBackEffect effect, float during) {
  back_.Kill();
  // A fade touches neither scale nor angles, so a relaxing target may go on settling while it
  // fades. Effects that write them would be fought by the older tweens.
  if (effect != DragBackEffect::FadeOutDestroy) {
    scaling_.Kill();
    turning_.Kill();
  }
  back_ = StartBackTweens(effect, during);
  return back_;
}

Tween Draggable::StartBackTweens(DragBackEffect effect, float during) {
  const Ref<Node> target = Target();
  switch (effect) {
    case DragBackEffect::None:
    case DragBackEffect::Immediately:
    case DragBackEffect::TweenScale: {
      const bool grows = effect == DragBackEffect::TweenScale;
      PutAt(home_.position);
      target->SetLocalAngles(home_.angles);
      target->SetLocalScale(grows ? Vec3(0) : home_.scale);
      // Without growth the pose is already final, and the empty tween lets the caller finish at
      // once.
      return grows ? Scale(target, home_.scale, during).SetEase(tweenEase) : Tween();
    }
    case DragBackEffect::TweenPosition: {
      // The turn and the scale are kept in members, where a later back or pick-up can reach them.
      // Only the move is returned; it lasts as long as they do, so its end stands for all three.
      turning_ = RotateLocal(target, home_.angles, during).SetEase(tweenEase);
      scaling_ = Scale(target, home_.scale, during).SetEase(tweenEase);
      if (space_ == Space::Local) return MoveLocal(target, home_.position, during).SetEase(tweenEase);
      // In the world it keeps its depth on the way, so as not to dive behind what it passes.
      return Move(target, Vec2(home_.position), during).SetEase(tweenEase).OnComplete(this, [this] {
        PutAt(home_.position);
      });
    }
    case DragBackEffect::ScaleDestroy:
      return Scale(target, 0.f, during).SetEase(tweenEase);
    case DragBackEffect::FadeOutDestroy: {
      const Ref<CanvasGroup> group = target->GetOrAdd<CanvasGroup>();
      group->hit = false;
      return Fade(group, 0, during).SetEase(tweenEase);
    }
    case DragBackEffect::Destroy:
      break;
  }
  // Destroy has nothing to play. Removing the node is left to the caller.
  return {};
}

ColliderHits Draggable::TriggerHits() const {
  const Vec2 point = TriggerPoint();
  switch (triggerType) {
    case TriggerType::Circle:
      return Physics::OverlapCircle(point, triggerRadius, TriggerFilter());
    case TriggerType::Range:
      // triggerRange counts from the middle to the sides, so (2, 1) gives a box of 4 by 2, turned
      // with the trigger.
      return Physics::OverlapBox(point, triggerRange * 2.f, Trigger()->Angles().z, TriggerFilter());
    case TriggerType::Point:
      break;
  }
  return Physics::OverlapPoint(point, TriggerFilter());
}

void Draggable::TellTargets(const std::string& method, std::span<const Ref<Collider>> hits) const {
  for (const Ref<Collider> hit : hits) {
    // The drag's own node is passed over because TellSelf sends it the same method with the whole
    // list of hits.
    if (hit && hit->node() != node()) hit->node()->Send(method, Target(), Receiver::Optional);
  }
}

void Draggable::TellSelf(const std::string& method, const ColliderHits& hits) const {
  if (node()) node()->Send(method, hits, Receiver::Optional);
}

void Draggable::TellHoverOut() const {
  if (node()) node()->Send(onHoverOutMethodName, Receiver::Optional);
}

Ref<Collider> FirstListed(const ColliderHits& hits, const std::vector<Ref<Collider>>& list) {
  // The order of the hits decides, not that of the list: hits A, B against a list B, A give A.
  const auto first =
      std::ranges::find_if(hits, [&](Ref<Collider> hit) { return hit && std::ranges::count(list, hit); });
  return first == hits.end() ? nullptr : *first;
}

void KeepInside(Ref<Node> node, const Collider& zone) {
  const Rect bounds = zone.Bounds();
  const Vec3 position = node->Position();
  if (!bounds.Contains(position)) {
    // Each axis is clamped by itself and the depth is kept: in a zone from (0, 0) to (10, 5), a
    // node at (12, 3) goes to (10, 3).
    node->SetPosition({glm::clamp(Vec2(position), bounds.Min(), bounds.Max()), position.z});
  }
}

}  // namespace tavi
