#pragma once

#include "engine/ui/button.h"
#include "frame/Bone2D/armature.h"
#include "levelframe/minigame/mini_game.h"

namespace tavi::Level1 {

/// The tummy check-up: the torch's red light on the baby calls up a magic bubble that shows her tummy, and its purple
/// light on the bubble finds the sore place.
class MakeLiverPopup final : public MiniGame {
 public:
  void OnToolFlashlightStart(Ref<CollisionTriggerTool> torch);
  void OnToolFlashlightEnd(Ref<CollisionTriggerTool> torch);
  Routine OnToolFlashLightHover(Ref<CollisionTriggerTool> torch);
  Routine OnClickSwitch(Ref<Button> lightSwitch);

  Ref<Bone2D::Armature> animBody;  ///< The baby. Her slot "liver" is the bubble.
  Ref<Bone2D::Armature> wenna;     ///< Looks on from the bedside.

 private:
  void OnStart() override;
  Routine Intro() override;
  void OnGivenUp() override;
  bool NeedsArrow(Ref<Collider> target) const override { return target == NextTarget(); }

  Routine ShowBubble(Ref<CollisionTriggerTool> torch);
  Routine FindSorePlace(Ref<CollisionTriggerTool> torch);

  Ref<CollisionTriggerTool> Torch() const { return Tool("FlashlightlTool"); }
  /// The baby's tummy, then the bubble.
  Ref<Collider> NextTarget() const { return Torch()->colliders.at(isFindLiver_ ? 1 : 0); }

  bool isFindLiver_ = false;  // The light has been switched to purple.
};

}  // namespace tavi::Level1
