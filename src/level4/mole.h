#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace tavi {

class SpriteTouch;

namespace Level4 {

/// Step 3's hunt: grumpy fish pop out of their holes, and each tap shoos one off. Enough taps end the game.
class MoleManager final : public Component {
 public:
  static inline Ref<MoleManager> Instance;

  /// Runs until the child has shooed `aimtotal` fish.
  Routine Game();
  Routine CreatFishManager();
  /// One more fish shooed.
  void FindFish();
  void FishDisAppear() { --curFishNum; }

  /// Each with a MoleCtrl. Only the first two come out.
  std::vector<Ref<Node>> fish;
  int curFishNum = 0;
  int aimtotal = 5;
  int clickTotal = 0;

 private:
  void Begin() override { Instance = this; }
};

/// One fish in its hole: it comes out along its axis, grumbles for a while and goes back, unless it is tapped.
class MoleCtrl final : public Component {
 public:
  enum class Direction { Horizontal, Vertical };

  Routine Move();
  void OnClickFish();

  Direction direction = Direction::Horizontal;
  Vec3 birthPos{0};
  int index = -1;  ///< Its look, drawn anew each time.

 private:
  void Enabled() override;
  void Disabled() override;

  Vec3 Out() const { return direction == Direction::Horizontal ? Vec3(1, 0, 0) : Vec3(0, 1, 0); }
  Ref<SpriteTouch> Touch() const;

  RoutineHandle curMove_;
};

}  // namespace Level4
}  // namespace tavi
