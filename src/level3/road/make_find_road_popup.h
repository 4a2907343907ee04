#pragma once

#include "engine/motion/skeleton.h"
#include "engine/ui/button.h"
#include "frame/Bone2D/armature.h"
#include "levelframe/minigame/mini_game.h"

namespace tavi::Level3 {

/// The way to the island: the magic necklace rises and glows, opens a whirlpool, and an island comes up from it and
/// breaks into four pieces, which the child taps back into place; then a gem shines on it. All by taps.
class MakeFindRoadPopup final : public MiniGame {
 public:
  Routine OnClickNecklace(Ref<Button> btn);
  Routine OnClickVortex(Ref<Button> btn);
  Routine OnClickIsland(Ref<Button> btn);
  /// The first piece still in the tray that can be tapped, or the origin.
  Vec3 GetEnableButton() const;

  Ref<Bone2D::Armature> animNecklace;
  Ref<Skeleton> animIsland;

  /// Tavi, who watches, and answers what the child does.
  Ref<Bone2D::Armature> animTavi;

 private:
  /// Places in `par`.
  enum Effect { kPiecePlaced, kGemShown, kTapped, kLanded, kOpening };
  std::vector<int> EffectsUsed() const override { return {kPiecePlaced, kGemShown, kTapped, kLanded, kOpening}; }

  Routine Intro() override;
  /// The sparkle where the child tapped, and the next chime.
  void MagicTap(Ref<Button> btn);
  /// Plays a non-looping animation of the island to its end.
  Routine PlayIsland(std::string_view animation);
  Routine ShowGem();

  bool havefly_ = false;  // The necklace has risen; its next tap opens the whirlpool.
  int islandCount_ = 4;   // Pieces still to place.
};

}  // namespace tavi::Level3
