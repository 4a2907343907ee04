#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"

namespace tavi::Level3 {

/// One cell of a seat grid: a parent of 36 cells, where cell (x, y) is child 6x + y, x to the right and y downwards.
/// Its children "h" and "v" are the path's segments to the cells at x + 1 and y + 1. Cells take touches on "SeatCells".
class RoadInfo final : public Component {
 public:
  enum class mapState { road, obstacle, Occupied, aim };
  enum class Master { eric, kim, ruta, tom, empty };
  /// Which of the cell's own segments show: right is bit 0, down bit 1.
  enum class SpriteDirection { empty, right, down, both };

  void ShowRightSprite(SpritePtr sprite, bool isRota);
  void ShowDownSprite(SpritePtr sprite, bool isRota);
  /// Take a segment back, and free the cell when no other segment, its own or a neighbour's, is in it.
  void HideRightSprite();
  void HideDownSprite();
  /// The cell is free again; its pictures are left as they are.
  void RecoverInfo();

  bool ShowsRight() const;
  bool ShowsDown() const;
  /// Whether this picture is one of the cell's segments.
  bool Shows(const SpritePtr& sprite) const;

  mapState curState = mapState::road;
  Master curMaster = Master::empty;
  SpriteDirection curDirection = SpriteDirection::empty;
  Vec2 pos{0, 0};  ///< Its place in the grid.

 private:
  void Begin() override;
  void Show(std::string_view segment, SpritePtr sprite, bool isRota);
  void Hide(std::string_view segment);
  /// Frees the cell unless a neighbour's segment comes into it.
  void FreeUnlessEntered();
  Ref<RoadInfo> Neighbour(int dx, int dy) const;
};

/// A friend who is led, cell by cell, from its start to its seat. Its picture takes touches on "SeatFriends", and its
/// children "h" and "v" hold its own segments' pictures.
class FindSeat final : public Component {
 public:
  enum class People { eric, kim, ruta, tom };

  /// The drag step, every frame until the friend is seated.
  void Move();
  /// Takes the friend's path back to its start.
  void ResetCurRoad();
  /// The cells of the path as it is drawn, from the start along the friend's own segments to its head or seat.
  std::vector<Vec2> Way() const;

  People curPeople = People::eric;
  Vec2 startPos{0, 0};
  Vec2 curPos{0, 0};  ///< The head of the path.
  Vec2 nextPos{0, 0};
  Ref<Node> gridManager;
  bool canMove = true;
  bool isFinished = false;

 private:
  void Tick() override;

  Ref<RoadInfo> Cell(Vec2 at) const;
  bool IsMine(const RoadInfo& cell) const;
  void StepOnto(RoadInfo& head, RoadInfo& next, Vec2 step);
  void StepBack(RoadInfo& head, RoadInfo& next, Vec2 step);
  /// A start cell stays its friend's, whatever is taken back.
  void KeepStart();
  SpritePtr Segment(std::string_view name) const;
};

/// What a block of a seat grid is for; nothing reads it.
class BlockInfo final : public Component {
 public:
  enum class People { Eric, Kim, Ruta, Tom };

  People curPeople = People::Eric;
  bool isFinished = false;
};

/// Scrolls `scene` sideways with the finger, between two limits. Nothing lets it slide, so it never moves.
class MoveScreen final : public Component {
 public:
  static inline Ref<MoveScreen> Instance;

  Ref<Node> scene;
  bool canSlide = false;
  bool isMouseUp = false;
  float leftMaxPosX = 150;
  float rightMaxPosX = -615;
  float speed = 0.6f;

 private:
  void Begin() override;
  void Tick() override;

  float firstPos_ = 0;
  float secondPos_ = 0;
};

}  // namespace tavi::Level3
