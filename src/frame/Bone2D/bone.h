#pragma once

#include "engine/scene/node.h"

namespace tavi::Bone2D {

struct LocalPose {
  Vec2 position;
  float rotation = 0;
  Vec2 scale;
};

/// The local pose that would keep `node` where it is under another parent.
LocalPose PoseUnder(const Node& node, const Node& parent);

/// After each frame's animation, takes its world rotation from one node and its world scale from another.
class Bone final : public Component {
 public:
  Ref<Node> inheritRotation;
  Ref<Node> inheritScale;

 protected:
  void LateTick() override;
};

/// After each frame's animation, bends the bones from here down to `endTransform` so that it reaches for `targetIK`.
class BoneIK final : public Component {
 public:
  Ref<Node> rootBone;  ///< Whose space the angles are measured in; by default the top of the hierarchy.
  Ref<Node> targetIK;
  Ref<Node> endTransform;
  int iterations = 10;
  float damping = 1;
  bool bendPositive = true;  ///< The joints below this one bend anticlockwise only; otherwise clockwise only.

 protected:
  void LateTick() override;

 private:
  void Turn(Node& bone) const;
  float WithinBend(float angle) const;
};

}  // namespace tavi::Bone2D
