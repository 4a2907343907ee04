#pragma once

#include "engine/motion/rig.h"

namespace tavi::Bone2D {

class Armature;

/// An armature's slot. Its `color`, display index and current display are those of RigSlot.
class Slot final : public RigSlot {
 public:
  enum class BlendMode { Normal, Add, Erase, Multiply, Screen, Mask, Below, None };

  BlendMode GetBlendMode() const { return blendMode_; }
  /// For everything that is drawn under the slot, from the slot's first frame on.
  void SetBlendMode(BlendMode mode);
  /// The nested armature that is shown, if any.
  Ref<Armature> ChildArmature() const;

  Ref<Armature> armature;
  /// When set, the slot lies on this node every frame.
  Ref<Node> inheritSlot;

 protected:
  void Begin() override;
  void LateTick() override;

 private:
  void ApplyBlendMode();

  BlendMode blendMode_ = BlendMode::Normal;
  bool begun_ = false;
};

}  // namespace tavi::Bone2D
