#pragma once

#include "engine/scene/node.h"

namespace tavi {

/// Shows a child who cannot read which first-bar tool comes next. It follows the completion mark beside it: the tool
/// is under a lock until its turn, and glows and throbs while it can be taken.
class BarToolLook final : public Component {
 public:
  Ref<Node> icon, glow, lock;

 private:
  void Begin() override { LateTick(); }
  void LateTick() override;

  bool unlocked_ = false;
};

}  // namespace tavi
