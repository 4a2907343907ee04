/*
 * Moves the node a limited step per frame: Tick picks the point to head for, and Approach takes
 * the step and reports arrival. curPos moves on as waypoints are reached, and isFinish ends the
 * walk for good.
 */
#include "level5/bacteria_move.h"

#include "engine/scene/describe.h"
#include "levelframe/view/level_view.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi::Level5 {
namespace {

constexpr float kArrived = 0.02f;

}  // namespace

TAVI_COMPONENT(BacteriaMove, Component) {
  TAVI_FIELDS(Pos, isBig, curPos, speed, isFinish, num, btn);
  TAVI_METHODS(ShowTip);
}

void BacteriaMove::Begin() { node()->SetLocalScale(1); }

void BacteriaMove::Tick() {
  if (isFinish) return;
  const int waypoints = isBig ? 4 : 2;
  if (curPos < waypoints) {
    const Ref<Node> next = Pos->Child(curPos);
    Approach(next);
    // Within their own parents, as the waypoints are laid out.
    if (glm::distance(node()->LocalPosition(), next->LocalPosition()) < kArrived) ++curPos;
    return;
  }
  if (!Approach(Pos->Child(waypoints)->Child(num))) return;
  isFinish = true;
  if (const Ref<LevelView> view = LevelView::Current(); view && isBig && btn.size() > 1) {
    view->ShowHandClickTip(btn[1]);
  }
}

bool BacteriaMove::Approach(Ref<Node> point) {
  const Vec2 here = node()->Position();
  const Vec2 there = point->Position();
  const Vec2 way = there - here;
  const float length = glm::length(way);
  // The last step lands exactly on the point: from 0.5 away at speed 0.2, the distance goes 0.3,
  // 0.1, 0. This also avoids dividing by a zero length when the node is already there.
  const Vec2 next = length <= speed ? there : here + way / length * speed;
  node()->SetPosition({next, 0});
  return length <= speed;
}

void BacteriaMove::ShowTip() {
  if (const Ref<LevelView> view = LevelView::Current(); view && !btn.empty()) view->ShowHandClickTip(btn[0]);
}

}  // namespace tavi::Level5
