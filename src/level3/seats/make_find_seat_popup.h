#pragma once

#include <vector>

#include "frame/Bone2D/armature.h"
#include "level3/seats/find_seat.h"
#include "levelframe/minigame/mini_game.h"

namespace tavi::Level3 {

/// The way that the hand shows a friend, by the grid's cells, from its start to its seat.
class SeatWay final : public Component {
 public:
  std::vector<Vec2> cells;
};

/// The seat grid as a game: four sea friends to lead to their seats. It says what to do, sounds each step, shows the
/// next friend's way, and is won when all four sit.
class MakeFindSeatPopup final : public MiniGame {
 public:
  std::vector<Ref<FindSeat>> friends;

  /// Tavi, who watches, and answers what the child does.
  Ref<Bone2D::Armature> animTavi;

 private:
  /// Places in `par`.
  enum Effect { kSeated };
  std::vector<int> EffectsUsed() const override { return {kSeated}; }

  Routine Intro() override;
  void Tick() override;

  /// The hand along the way of the first friend who is not seated yet.
  void ShowNextWay();
  /// Walks the friend's picture from its start along the path that the child drew, cell by cell.
  Routine Walk(Ref<FindSeat> walker);
  Routine Sit(Ref<FindSeat> seated);

  std::vector<Vec2> heads_;   // Where each friend's path ended at the last frame.
  std::vector<bool> seated_;  // Who has been cheered.
};

}  // namespace tavi::Level3
