#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "frame/Bone2D/armature.h"
#include "levelframe/minigame/mini_game.h"
#include "tools/drag/drag_zone.h"

namespace tavi::Level1 {

/// The herb garden: set the basket down, pick three rows of herbs, then dig up three roots and pull them out.
class MakePickPopup final : public MiniGame {
 public:
  Routine OnToolBasketHover(Ref<CollisionTriggerTool> basket);
  Routine OnClickGrass(Ref<Button> tuft);
  Routine OnToolShovel2Hover(Ref<CollisionTriggerTool> shovel);
  Routine OnClickRoot(Ref<Button> root);
  /// For a shovel that digs while it is rubbed over the first pit. It counts no root, and the garden does not use it.
  void OnToolShovelHover(Ref<CollisionTriggerTool> shovel);

  /// The arrow of the first target that the tool still has.
  void ShowTip(Ref<CollisionTriggerTool> tool);
  void HideTip(Ref<CollisionTriggerTool> tool) { HideArrow(tool); }
  void OnEnableUITool(Ref<CanvasDragTool> tool) { tool->SetEnabled(true); }

  std::vector<Ref<Button>> grass1, grass2, grass3;  ///< The rows of herbs, in the order they are picked.
  Ref<Bone2D::Armature> animBody;                   ///< The baby on her rug.
  Ref<Bone2D::Armature> keeper;                     ///< Corin at the fence.

 private:
  /// Places in `par` that the game's steps play. The sparkle at the others is Celebrate's.
  enum Effect { kFlyingHerb = 0, kSoil = 3 };
  std::vector<int> EffectsUsed() const override { return {kFlyingHerb, kSoil}; }
  /// A plant, and what comes to light as it is dug up.
  struct Pit {
    Ref<Image> plant;
    Ref<Node> hole, earth;
    Ref<Button> root;

    /// 0 before the first dig, and 1 or more after the last.
    float Depth() const { return hole->LocalScale().x; }
    bool IsDug() const { return Depth() >= 1; }
    void Deepen(float amount) const;
  };

  void OnStart() override;
  Routine Intro() override;

  void EnablePick();
  void OfferRow(const std::vector<Ref<Button>>& row);

  Routine OfferShovel();
  void ResumeDigging();
  Routine ShowShovelAnim(Ref<CollisionTriggerTool> shovel);
  void RaiseGauge(float value);
  void OfferRoot(const Pit& pit);
  Routine PullOut(Ref<Button> root);

  Pit PitOf(Ref<Collider> target) const;
  Vec3 GetNextPitPos() const;

  int pickGrassTimes_ = 0;
  int rootCount_ = 0;  // Those dug free.
};

}  // namespace tavi::Level1
