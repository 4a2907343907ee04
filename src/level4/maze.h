#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace tavi {

class Collider;
namespace Bone2D {
class Armature;
}

namespace Level4 {

/// The maze's walls are on a layer of their own, so that Tavi's body meets nothing else.
extern const int kMazeWallLayer;

/// Tavi in her bubble, led through the maze by the finger: a grumpy fish that bumps her hides her in the bubble until
/// the replay, and the gate at the end wins the maze.
class TaviMove final : public Component {
 public:
  /// The replay button's: back to the start, to try again.
  void BtnReplay();
  /// Waits, then calls back.
  Routine DelayCallBack(float delay, std::function<void()> callback);

  bool isMoved = false;
  float speed = 2;  ///< World units a second, on each axis.
  Vec3 startPos{0};
  bool end = false;  ///< Won: from here on nothing follows the finger, and no fish or gate counts.
  Ref<Node> MiGong;
  Ref<Node> Replay;
  Ref<Node> vicPanel;

 private:
  void Begin() override;
  void FixedTick() override;

  void OnContact(Ref<Collider> other);
  void Fail();
  Routine Win();
};

/// On the maze itself: it says what to do and shows the way from Tavi to the gate, and its cross closes it as the win
/// does, without the cheer. Wenna watches over the top, and answers a bump and the win.
class MazeGuide final : public Component {
 public:
  void ShowWay();
  void Close();
  /// A grumpy fish has bumped Tavi: the hand goes to the bubble that floats her back.
  void Bumped(Ref<Node> replay);
  /// Tavi is through the gate.
  void Won();

  std::vector<Ref<Node>> way;  ///< From Tavi's start to the gate.
  Ref<Bone2D::Armature> wenna;

 private:
  void Enabled() override;
};

/// A grumpy fish of the maze that swims its round of points, turning to each in turn.
class PoliceAI final : public Component {
 public:
  void MoveToNextPos();

  std::vector<Ref<Node>> aimPos;
  int cur = 0;
  float speed = 0.02f;  ///< World units a physics step.

 private:
  void Begin() override;
  void FixedTick() override { MoveToNextPos(); }
};

}  // namespace Level4
}  // namespace tavi
