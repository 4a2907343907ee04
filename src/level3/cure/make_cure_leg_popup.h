#pragma once

#include <string>

#include "frame/widgets/second_scroll_view.h"
#include "levelframe/minigame/mini_game.h"

namespace tavi::Level3 {

/// Mending Wenna's hurt leg. Its template holds one of two chains of tools: the leg chain (a scanner, an ice pack
/// chosen from a bar, medicine painted on with a brush, a wand, and three pairs of nerve dots to join), or the stone
/// chain (a knife along a line, a grinder, a wand and a cup of water).
class MakeCureLegPopup final : public MiniGame {
 public:
  Routine OnToolScannerHover(Ref<CollisionTriggerTool> scanner);
  /// Shows the ice packs' bar, and waits for a pack and the tick.
  Routine ChooseIce();
  Routine OnChangeIce(Ref<Node> icon);
  Routine OnToolIceHover(Ref<CollisionTriggerTool> ice);
  Routine OnToolBrushHover(Ref<CollisionTriggerTool> brush);
  Routine OnToolWandHover(Ref<CollisionTriggerTool> wand);
  Routine OnToolPointHover(Ref<CollisionTriggerTool> point);
  void OnPointStart(Ref<CollisionTriggerTool> point);
  void OnPointEnd(Ref<CollisionTriggerTool> point);

  // The stone chain.
  /// At each move of the knife over the stone, with the spark that it lights.
  void OnToolKnifeHover(Ref<Node> spark);
  Routine OnCompletePaint(Ref<Node> knife);
  Routine OnToolGrindHover(Ref<CollisionTriggerTool> grinder);
  void OnTooGrindHoverOut(Ref<CollisionTriggerTool> grinder);
  Routine OnToolWand1Hover(Ref<CollisionTriggerTool> wand);
  void OnToolWandHoverOut(Ref<CollisionTriggerTool> wand);
  Routine OnToolCupHover(Ref<CollisionTriggerTool> cup);

  /// Which chain the template holds: "leg" or "stone".
  std::string chain = "leg";
  Ref<SecondScrollView> bar;  ///< The ice packs, whose content's first child holds their icons, and its tick.
  Ref<Node> bg2;              ///< The nerves, behind the leg.
  /// Wenna, whose leg it is, in the leg chain. Her face answers what the child does.
  Ref<Bone2D::Armature> animWenna;

 private:
  /// Places in `par`.
  enum Effect { kBurst, kTrail, kPainted };
  std::vector<int> EffectsUsed() const override { return {kBurst, kTrail, kPainted}; }

  Routine Intro() override;
  void OnGivenUp() override;

  /// A nerve dot's way is to its own pair.
  Ref<Collider> HintTarget(Ref<CollisionTriggerTool> tool) const override;
  /// From the first nerve dot still to join, to its pair.
  void PointAtNextPair();

  Routine ApearIce();
  void PlayAward();
  Routine DipBrush(Ref<CollisionTriggerTool> brush);
  Routine OfferWand();
  /// Brings the next tool of the stone chain in from beside the tray, with its line.
  Routine NextStoneTool(Ref<Node> done, std::string_view next, std::string line);

  int awardNum_ = 0;
  int pack_ = 0;               // The chosen pack's number, from 1.
  bool iceConfirmed_ = false;  // The tick has been pressed, and the bar is going.
  int node_ = 0;               // Pairs of nerve dots joined.
};

}  // namespace tavi::Level3
