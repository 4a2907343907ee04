#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "frame/Bone2D/armature.h"
#include "levelframe/minigame/mini_game.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace tavi::Level5 {

/// A steak supper on Wenna's magic stove: the steak on the board, salted and patted; the old stove's puffing fire put
/// out and the new one lit; the steak tossed in the pan with butter and herbs, cut with the spatula, and served with
/// the toppings and the plate that the child chooses from two bars.
class MakeSteakPopup final : public MiniGame {
 public:
  Routine OnToolSteakHover(Ref<CollisionTriggerTool> tool);
  Routine OnToolSaltHover(Ref<CollisionTriggerTool> tool);
  Routine OnClickSteak(Ref<UIToolCompleteCheck> check);
  Routine OnClickSwitch(Ref<Button> button);
  Routine OnToolExtinguisherHover(Ref<CollisionTriggerTool> tool);
  Routine OnToolPotClick(Ref<UIToolCompleteCheck> check);
  Routine OnToolVanillaHover(Ref<CollisionTriggerTool> tool);
  Routine OnToolSpatulaHover(Ref<CollisionTriggerTool> tool);
  Routine OnToolSpatulaClick(Ref<UIToolCompleteCheck> check);
  Routine OnChangeDish(Ref<Node> icon);
  void OnChangePlate(Ref<Node> icon);
  void OnClickFinish();
  void Close() override;

  /// Entry 0: the stove's fire; entry 1: the old stove's big puff at its first lighting.
  std::vector<Ref<ParticleSystem>> fire;
  Ref<Bone2D::Armature> animBeef;  ///< The supper as it is served.
  Ref<Bone2D::Armature> animTavi;  ///< Watching from the side, and cheering each success.
  /// What the two bars hold: the toppings, then the plates.
  std::vector<Ref<Node>> content;
  Ref<Node> bar;
  Ref<Node> closeBtn;

 private:
  Routine Intro() override;
  void OnGivenUp() override;
  std::vector<int> EffectsUsed() const override;

  /// Slides a parked tool to its spot, lets it be dragged and shows its way.
  Routine SlideIn(Ref<CollisionTriggerTool> tool, std::string line);
  void OfferPot(std::vector<std::string> lines);
  void ShowBar();
  void HideBar();
  void StopLoops();
  /// The pan, which is only tapped.
  Ref<Bone2D::Armature> Pan() const;
  Routine Grow(Ref<Node> display);
  static int NumberOf(const Ref<Node>& icon);

  int clickCount_ = 2;       // Pan tosses: 2, 1, 0, then -2, -3, -4 after the butter and the herbs.
  int condimentsCount_ = 2;  // Butter and herbs still to add.
  /// The toppings that fill all three places on the plate, by display index.
  static constexpr std::array kDish{1, 2, 7, 8, 11};
  int curNum_ = 0;  // The bar that shows: toppings, then plates.
  Vec3 fireScale_{1};
};

}  // namespace tavi::Level5
