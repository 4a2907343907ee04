#pragma once

#include "engine/ui/button.h"
#include "levelframe/minigame/mini_game.h"

namespace tavi::Level5 {

/// Finding the magic conch: four shells are tapped away, one by one, and then the conch that they hid. Its other
/// template, "MakeChairPopup", rebuilds Wenna's chair from its parts instead and polishes it, which calls nothing in
/// the level.
class MakeConchPopup final : public MiniGame {
 public:
  void OnClickConch(Ref<Button> shell);
  Routine OnClickAim(Ref<Button> aim);

  // The chair
  void OnStartTool() { isWrong_ = true; }
  void OnEndTool();
  /// The part's place shows in green while it is carried.
  void OnPartToolStart(Ref<CollisionTriggerTool> part);
  void OnPartToolEnd(Ref<CollisionTriggerTool> part);
  Routine OnToolChairPartHover(Ref<CollisionTriggerTool> part);
  Routine OnToolClothHover(Ref<CollisionTriggerTool> cloth);

  /// Its slots are named like the targets of the parts.
  Ref<Bone2D::Armature> animChair;
  Ref<Bone2D::Armature> animTavi;  ///< Watching from the side, and cheering each success.

 private:
  Routine Intro() override;
  std::vector<int> EffectsUsed() const override;
  /// After `num` shells, the hand stands that many children from the end of `bg`: at last on the aim.
  void PointAtNext();
  Ref<Bone2D::Slot> SlotFor(Ref<Collider> target) const;

  int num_ = 0;  // Shells tapped away.
  int i_ = 0;    // Chair parts placed.
  bool isWrong_ = false;
};

}  // namespace tavi::Level5
