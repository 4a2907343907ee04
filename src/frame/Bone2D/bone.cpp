/*
 * Poses nodes after animation, either by copying world rotation and scale from other nodes or by
 * turning a chain joint by joint towards a target. Both happen in LateTick, so the results replace
 * that frame's animated values. PoseUnder turns world placement into a parent's local terms, which
 * the scale copy needs and slots use too.
 */
#include "frame/Bone2D/bone.h"

#include <cmath>

#include "engine/scene/describe.h"

namespace tavi::Bone2D {
namespace {

float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }

}  // namespace

TAVI_COMPONENT(Bone, Component) { TAVI_FIELDS(inheritRotation, inheritScale); }

TAVI_COMPONENT(BoneIK, Component) { TAVI_FIELDS(rootBone, targetIK, endTransform, iterations, damping, bendPositive); }

LocalPose PoseUnder(const Node& node, const Node& parent) {
  const Affine local = parent.ToWorld().Inverse() * node.ToWorld();
  // A mirrored pose has a negative determinant, and the flip is put on y alone: axes 2 and 3 long
  // with determinant -6 give (2, -3).
  const Vec2 scale{glm::length(local.xAxis), std::copysign(glm::length(local.yAxis), local.Determinant())};
  return {local.origin, AngleOf(local.xAxis), scale};
}

void Bone::LateTick() {
  if (inheritRotation) node()->SetAngles(inheritRotation->Angles());
  if (inheritScale) {
    const Vec2 scale = PoseUnder(*inheritScale, node()->Parent() ? *node()->Parent() : Node::Root()).scale;
    node()->SetLocalScale({scale, node()->LocalScale().z});
  }
}

void BoneIK::LateTick() {
  if (!targetIK || !endTransform) return;
  if (!rootBone) {
    for (rootBone = node(); rootBone->Parent();) rootBone = rootBone->Parent();
  }
  for (int round = 0; round < iterations; ++round) {
    // Each turn moves endTransform, so the next joint up measures its bearings afresh.
    for (Ref<Node> bone = endTransform->Parent(); bone && bone->IsUnder(node()); bone = bone->Parent()) Turn(*bone);
  }
}

// Measured in the root bone's space, a turn already has the right sign when the root is mirrored.
void BoneIK::Turn(Node& bone) const {
  const Affine toRoot = rootBone->ToWorld().Inverse();
  const auto bearing = [&](Ref<Node> to) { return AngleOf(toRoot.Vector(to->Position() - bone.Position())); };
  const float angle = bone.LocalAngles().z + DeltaAngle(bearing(endTransform), bearing(targetIK)) * damping;
  bone.SetLocalAngles({0, 0, &bone == node().Get() ? angle : WithinBend(Repeat(angle, 360))});
}

float BoneIK::WithinBend(float angle) const {
  const float middle = bendPositive ? 90 : 270;
  // With a middle of 90 the result stays within 0 to 180: an angle of 200 is 110 past the middle,
  // is clamped to 90 and gives 180.
  return middle + Clamp(DeltaAngle(middle, angle), -90, 90);
}

}  // namespace tavi::Bone2D
