#pragma once

#include <string>

#include "engine/scene/node.h"
#include "frame/Bone2D/armature.h"

namespace tavi {

/// Speaks a line the first time its node is in sight: active, and grown to its full scale. It is the instruction of a
/// step whose target a screen shows when its turn comes.
class SayOnAppear final : public Component {
 public:
  std::string line;  ///< Without "Vo/".
  /// Who answers it with a gesture, and then goes back to idle.
  Ref<Bone2D::Armature> speaker;
  std::string gesture = "talk";

 private:
  void Tick() override;

  bool said_ = false;
};

}  // namespace tavi
