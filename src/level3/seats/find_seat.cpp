/*
 * Lets each friend draw a path over a 6 by 6 grid by dragging. FindSeat::Move reads the cell under
 * the finger as one step from the head, curPos: onto a free road cell, onto the friend's own aim
 * cell, or back over its own last segment. The path itself is kept in the RoadInfo cells, as
 * segment sprites, direction bits and an owner, so stepping back, resetting and Way all work from
 * the cells.
 */
#include "level3/seats/find_seat.h"

#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "tools/layers.h"

namespace tavi::Level3 {
namespace {

constexpr int kSide = 6;

int Bits(RoadInfo::SpriteDirection direction) { return static_cast<int>(direction); }
RoadInfo::SpriteDirection Direction(int bits) { return static_cast<RoadInfo::SpriteDirection>(bits); }
// These are the values of SpriteDirection's right and down, and together they make 3, which is
// `both`; the enum's order has to stay in step with them.
constexpr int kRight = 1, kDown = 2;

Vec2 PointerInWorld() { return Vec2(Camera::Main()->ScreenToWorld(Input::Pointer().position)); }

}  // namespace

TAVI_COMPONENT(RoadInfo, Component) { TAVI_FIELDS(curState, curMaster, curDirection, pos); }

// A cell learns its place from its index among its siblings: child 13 gets x 2 and y 1, since 2 *
// 6 + 1 is 13.
void RoadInfo::Begin() {
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      if (node()->Parent()->Child(x * kSide + y) == node()) pos = {x, y};
    }
  }
}

bool RoadInfo::ShowsRight() const { return (Bits(curDirection) & kRight) != 0; }
bool RoadInfo::ShowsDown() const { return (Bits(curDirection) & kDown) != 0; }

// A null sprite is refused first, because a hidden segment holds null and would otherwise match
// it.
bool RoadInfo::Shows(const SpritePtr& sprite) const {
  return sprite && (node()->Find("h")->Get<Image>()->GetSprite() == sprite ||
                    node()->Find("v")->Get<Image>()->GetSprite() == sprite);
}

void RoadInfo::Show(std::string_view segment, SpritePtr sprite, bool isRota) {
  const Ref<Node> picture = node()->Find(segment);
  picture->Get<Image>()->SetSprite(std::move(sprite));
  picture->Get<Image>()->color = Color(1);
  picture->SetLocalAngles({0, 0, isRota ? 180.f : 0.f});
}

void RoadInfo::Hide(std::string_view segment) {
  const Ref<Image> picture = node()->Find(segment)->Get<Image>();
  // The sprite is cleared as well as the alpha, because ResetCurRoad and Way recognise a segment
  // by its sprite.
  picture->SetSprite(nullptr);
  picture->color = Color(1, 1, 1, 0);
}

void RoadInfo::ShowRightSprite(SpritePtr sprite, bool isRota) {
  Show("h", std::move(sprite), isRota);
  curDirection = Direction(Bits(curDirection) | kRight);
}

void RoadInfo::ShowDownSprite(SpritePtr sprite, bool isRota) {
  Show("v", std::move(sprite), isRota);
  curDirection = Direction(Bits(curDirection) | kDown);
}

void RoadInfo::HideRightSprite() {
  Hide("h");
  // Read before the bit goes. If both segments showed, 3 & ~1 leaves 2, and the remaining down
  // segment keeps the cell occupied without a look at the neighbours.
  const bool wasOnly = curDirection == SpriteDirection::right;
  curDirection = Direction(Bits(curDirection) & ~kRight);
  if (wasOnly) FreeUnlessEntered();
}

void RoadInfo::HideDownSprite() {
  Hide("v");
  const bool wasOnly = curDirection == SpriteDirection::down;
  curDirection = Direction(Bits(curDirection) & ~kDown);
  if (wasOnly) FreeUnlessEntered();
}

void RoadInfo::RecoverInfo() {
  curState = mapState::road;
  curMaster = Master::empty;
  curDirection = SpriteDirection::empty;
}

Ref<RoadInfo> RoadInfo::Neighbour(int dx, int dy) const {
  const int x = static_cast<int>(pos.x) + dx, y = static_cast<int>(pos.y) + dy;
  // Off the grid the result is a null Ref, so callers must test it. Without the y check, y = 6
  // would wrap into the next column of x.
  if (x < 0 || y < 0 || x >= kSide || y >= kSide) return {};
  return node()->Parent()->Child(x * kSide + y)->Get<RoadInfo>();
}

void RoadInfo::FreeUnlessEntered() {
  // Only the left and upper cells are asked, because a segment that joins this cell to its right
  // or lower neighbour lies on this cell itself.
  const Ref<RoadInfo> left = Neighbour(-1, 0), above = Neighbour(0, -1);
  if ((left && left->ShowsRight()) || (above && above->ShowsDown())) return;
  curState = mapState::road;
  curMaster = Master::empty;
}

TAVI_COMPONENT(FindSeat, Component) {
  TAVI_FIELDS(curPeople, startPos, curPos, nextPos, gridManager, canMove, isFinished);
  TAVI_METHODS(ResetCurRoad);
}

void FindSeat::Tick() {
  if (!isFinished) Move();
}

Ref<RoadInfo> FindSeat::Cell(Vec2 at) const {
  return gridManager->Child(static_cast<int>(at.x) * kSide + static_cast<int>(at.y))->Get<RoadInfo>();
}

bool FindSeat::IsMine(const RoadInfo& cell) const {
  // The numbers can be compared because People and Master list the friends in the same order;
  // Master's extra `empty` is 4 and equals no friend.
  return static_cast<int>(cell.curMaster) == static_cast<int>(curPeople);
}

SpritePtr FindSeat::Segment(std::string_view name) const { return node()->Find(name)->Get<Image>()->GetSprite(); }

void FindSeat::Move() {
  const PointerState& finger = Input::Pointer();
  if (finger.pressed) {
    const Ref<Collider> hit = Physics::Pick(PointerInWorld(), {.layers = LayerMask::Only(kSeatFriendLayer)});
    if (!hit) return;
    Log::Info(hit->node()->name);
    if (hit->node() == node()) canMove = true;
  }
  // After a release, the path moves again only once a press lands on this friend's own collider.
  if (finger.released) canMove = false;
  if (!finger.held || !canMove) return;

  const Ref<Collider> hit = Physics::Pick(PointerInWorld(), {.layers = LayerMask::Only(kSeatCellLayer)});
  const Ref<RoadInfo> next = hit ? hit->Get<RoadInfo>() : nullptr;
  if (!next) return;
  const Ref<RoadInfo> head = Cell(curPos);
  nextPos = next->pos;
  const Vec2 step = next->pos - curPos;
  // The head's own cell gives 0 and a diagonal such as (1, 1) gives 2, so both are ignored. A
  // finger that skips a cell changes nothing until it is beside the head again.
  if (std::abs(step.x) + std::abs(step.y) != 1) return;  // Only a neighbour, one at a time.

  if (next->curState == RoadInfo::mapState::road) {
    StepOnto(*head, *next, step);
    next->curState = RoadInfo::mapState::Occupied;
    next->curMaster = static_cast<RoadInfo::Master>(curPeople);
    curPos = next->pos;
  } else if (next->curState == RoadInfo::mapState::aim && IsMine(*next)) {
    // curPos stays on the cell before the seat, while nextPos holds the seat itself, and the last
    // segment joins the two.
    StepOnto(*head, *next, step);
    canMove = false;
    isFinished = true;
  } else {
    // Occupied cells, obstacles and other friends' seats all come here, and StepBack ignores them
    // unless this friend's own segment joins them to the head.
    StepBack(*head, *next, step);
  }
}

// A segment lies on the cell with the smaller x or y, turned when the path runs left or up.
void FindSeat::StepOnto(RoadInfo& head, RoadInfo& next, Vec2 step) {
  if (step.x == 1) head.ShowRightSprite(Segment("h"), false);
  // For example, a step from (2, 3) to (1, 3) puts the picture on (1, 3), turned by 180 degrees.
  if (step.x == -1) next.ShowRightSprite(Segment("h"), true);
  if (step.y == 1) head.ShowDownSprite(Segment("v"), false);
  if (step.y == -1) next.ShowDownSprite(Segment("v"), true);
}

// Undoes the segment between the head and the cell before it. When the step goes right or down,
// that segment lies on the head, and hiding it can free the head too. When it goes left or up, the
// segment lies on `next`, so the head has to be freed separately.
void FindSeat::StepBack(RoadInfo& head, RoadInfo& next, Vec2 step) {
  if (step.x == 1 && head.ShowsRight() && IsMine(head)) {
    head.HideRightSprite();
  } else if (step.x == -1 && next.ShowsRight() && IsMine(next)) {
    next.HideRightSprite();
    head.RecoverInfo();
  } else if (step.y == 1 && head.ShowsDown() && IsMine(head)) {
    head.HideDownSprite();
  } else if (step.y == -1 && next.ShowsDown() && IsMine(next)) {
    next.HideDownSprite();
    head.RecoverInfo();
  } else {
    return;
  }
  curPos = next.pos;
  // With its only segment hidden and no neighbour's leading in, the start cell has just been freed
  // like any other, so it is claimed again.
  KeepStart();
}

void FindSeat::KeepStart() {
  const Ref<RoadInfo> start = Cell(startPos);
  start->curState = RoadInfo::mapState::Occupied;
  start->curMaster = static_cast<RoadInfo::Master>(curPeople);
}

// The path is found by its pictures and not by walking it, so each friend's "h" and "v" sprites
// must differ from the other friends'.
void FindSeat::ResetCurRoad() {
  const SpritePtr across = Segment("h"), down = Segment("v");
  for (const Ref<RoadInfo> cell : gridManager->AllInChildren<RoadInfo>()) {
    // Exactly this friend's segments go, each with its direction.
    if (cell->node()->Find("h")->Get<Image>()->GetSprite() == across) cell->HideRightSprite();
    if (cell->node()->Find("v")->Get<Image>()->GetSprite() == down) cell->HideDownSprite();
    const bool isStart = cell->pos == startPos;
    // The head may hold no segment of its own: after (0, 0) to (1, 0) the picture lies on (0, 0),
    // and only this line frees (1, 0).
    if (!isStart && cell->curState == RoadInfo::mapState::Occupied && IsMine(*cell)) cell->RecoverInfo();
  }
  KeepStart();
  curPos = startPos;
}

std::vector<Vec2> FindSeat::Way() const {
  const SpritePtr across = Segment("h"), down = Segment("v");
  // Tells whether this friend's segment joins two neighbouring cells. From (2, 3) with step (0,
  // -1) the sum is negative, so "v" is looked up on (2, 2).
  const auto joined = [&](Vec2 from, Vec2 step) {
    const Vec2 to = from + step;
    if (to.x < 0 || to.y < 0 || to.x >= kSide || to.y >= kSide) return false;
    // A segment lies on the cell with the smaller x or y.
    const Ref<RoadInfo> holder = Cell(step.x + step.y < 0 ? to : from);
    const bool sideways = step.x != 0;
    return holder->node()->Find(sideways ? "h" : "v")->Get<Image>()->GetSprite() == (sideways ? across : down);
  };
  std::vector<Vec2> way{startPos};
  // No cell has this place, so at the start no direction is ruled out; later it keeps the walk
  // from turning back.
  Vec2 cameFrom{-1, -1};
  // A path never crosses itself, so it is as long as the grid at most.
  while (way.size() < kSide * kSide) {
    const Vec2 at = way.back();
    std::optional<Vec2> next;
    for (const Vec2& step : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
      if (!next && at + step != cameFrom && joined(at, step)) next = at + step;
    }
    // The path ends here, at the head or the seat. With nothing drawn, the result is the start
    // cell alone.
    if (!next) break;
    cameFrom = at;
    way.push_back(*next);
  }
  return way;
}

TAVI_COMPONENT(BlockInfo, Component) { TAVI_FIELDS(curPeople, isFinished); }

TAVI_COMPONENT(MoveScreen, Component) { TAVI_FIELDS(scene, canSlide, isMouseUp, leftMaxPosX, rightMaxPosX, speed); }

void MoveScreen::Begin() {
  Instance = this;
  canSlide = false;
  isMouseUp = false;
}

void MoveScreen::Tick() {
  const PointerState& finger = Input::Pointer();
  if (finger.released) isMouseUp = true;
  if (!canSlide || !isMouseUp) return;
  if (finger.pressed) firstPos_ = finger.position.x;
  if (!finger.held || !finger.moved) return;
  secondPos_ = finger.position.x;
  Vec3 place = scene->LocalPosition();
  // Delta times 60 is 1 at 60 frames a second, so a finger that moves 10 shifts the scene by 6 at
  // speed 0.6.
  const float shift = (secondPos_ - firstPos_) * Time::Delta() * 60 * speed;
  if (secondPos_ > firstPos_ && place.x < leftMaxPosX) {
    place.x = std::min(place.x + shift, leftMaxPosX);
  } else if (firstPos_ > secondPos_ && place.x > rightMaxPosX) {
    place.x = std::max(place.x + shift, rightMaxPosX);
  } else {
    return;
  }
  firstPos_ = secondPos_;
  scene->SetLocalPosition({place.x, 0, 0});
}

}  // namespace tavi::Level3
