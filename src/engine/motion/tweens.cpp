/*
 * Builds the tweens that change a node's position, angles, scale or size. A public function picks
 * a Property and the axes to drive, and Drive turns them into a ValueTimeline with a goal, a
 * getter and a setter. Leap, Spin and Wobble then add a route or an aim, which bends the path
 * between start and goal. Play comes last and gives back the handle. AnimatePacked builds a
 * timeline in the same way from a getter and setter that the caller supplies.
 */
#include "engine/motion/tweens.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/motion/timeline.h"

namespace tavi {
namespace {

using detail::Pack;
using detail::Play;
using detail::ValueTimeline;

/// One of a node's vectors.
struct Property {
  // Plain function pointers suffice, since the lambdas below capture nothing; that also lets the
  // properties be constexpr.
  Vec3 (*get)(const Node&);
  void (*set)(Node&, Vec3);
};

constexpr Property kPosition{[](const Node& n) { return n.Position(); }, [](Node& n, Vec3 v) { n.SetPosition(v); }};
constexpr Property kLocalPosition{[](const Node& n) { return n.LocalPosition(); },
                                  [](Node& n, Vec3 v) { n.SetLocalPosition(v); }};
constexpr Property kAnchored{[](const Node& n) { return Vec3(n.AnchoredPosition(), 0); },
                             [](Node& n, Vec3 v) { n.SetAnchoredPosition(v); }};
constexpr Property kAngles{[](const Node& n) { return n.Angles(); }, [](Node& n, Vec3 v) { n.SetAngles(v); }};
constexpr Property kLocalAngles{[](const Node& n) { return n.LocalAngles(); },
                                [](Node& n, Vec3 v) { n.SetLocalAngles(v); }};
constexpr Property kScale{[](const Node& n) { return n.LocalScale(); }, [](Node& n, Vec3 v) { n.SetLocalScale(v); }};
constexpr Property kSizeDelta{[](const Node& n) { return Vec3(n.SizeDelta(), 0); },
                              [](Node& n, Vec3 v) { n.SetSizeDelta(v); }};

// Bits, so that one value names any set of axes: kXY is 3 and kXYZ is 7.
enum Axes { kX = 1, kY = 2, kZ = 4, kXY = kX | kY, kXYZ = kXY | kZ };

Axes AxesOf(const Spot& spot) { return spot.hasZ ? kXYZ : kXY; }

/// The other axes stay free for other tweens and for game code.
std::shared_ptr<ValueTimeline> Drive(Ref<Node> node, Property property, Axes axes, Vec3 to, float seconds) {
  // The dereference happens here, so an empty Ref fails in the call that makes the tween and not
  // at some later step.
  auto timeline = std::make_shared<ValueTimeline>(&*node, seconds);
  timeline->goal = Pack(to);
  timeline->get = [node, get = property.get] { return Pack(get(*node)); };
  // Undriven axes are read afresh at every step. With kY, a node at (3, 5, 1) and a value of 8
  // gives (3, 8, 1), and if another tween has moved x to 4 by the next step, that 4 is kept.
  // Remembering them from the start would undo the other tween's work.
  timeline->set = [node, property, axes](Vec4 value) {
    const Vec3 kept = axes == kXYZ ? Vec3() : property.get(*node);
    property.set(*node, {axes & kX ? value.x : kept.x, axes & kY ? value.y : kept.y, axes & kZ ? value.z : kept.z});
  };
  return timeline;
}

Tween Go(Ref<Node> node, Property property, Spot to, float seconds) {
  return Play(Drive(node, property, AxesOf(to), to.value, seconds));
}

Tween GoOnAxis(Ref<Node> node, Property property, Axes axis, float to, float seconds) {
  // The number fills all three components, but the axis mask lets just one of them reach the node.
  return Play(Drive(node, property, axis, Vec3(to), seconds));
}

Tween Leap(Ref<Node> node, Property property, Spot to, float height, float seconds) {
  auto timeline = Drive(node, property, AxesOf(to), to.value, seconds);
  // The added height is a parabola that is 0 at both ends, so the leap still lands on its goal.
  // For a height of 2 it adds 1.5 at a quarter of the way and 2 at the middle.
  timeline->route = [height](Vec4 start, Vec4 end, float t) {
    return Lerp(start, end, t) + Vec4(0, 4 * height * t * (1 - t), 0, 0);
  };
  return Play(timeline).SetEase(Ease::Linear);
}

Tween Spin(Ref<Node> node, Property property, Axes axes, Vec3 to, float seconds, Turn turn) {
  auto timeline = Drive(node, property, axes, to, seconds);
  if (turn == Turn::Shortest) {
    // Moves the goal to the equivalent angle nearest the start: from 350 to 10 the goal becomes
    // 370, a turn of 20 forwards instead of 340 back.
    timeline->aim = [](Vec4 start, Vec4 goal) {
      return start + Vec4(DeltaAngle(start.x, goal.x), DeltaAngle(start.y, goal.y), DeltaAngle(start.z, goal.z), 0);
    };
  }
  return Play(timeline);
}

/// Swings through the offsets and back to rest. Each swing is slower than the one before.
Tween Wobble(Ref<Node> node, Property property, Axes axes, std::vector<Vec3> offsets, float seconds) {
  // The closing zero offset is the swing back to rest. It also means that the route has at least
  // one swing.
  offsets.emplace_back();
  auto timeline = Drive(node, property, axes, {}, seconds);
  timeline->route = [offsets = std::move(offsets)](Vec4 start, Vec4, float t) {
    // Swing number n lasts n units, so the whole takes 1 + 2 + … + n of them. Two swings make 3
    // units: in 0.6 seconds the first takes 0.2 and the second 0.4.
    float time = t * static_cast<float>(offsets.size() * (offsets.size() + 1)) / 2, length = 1;
    Vec3 from;
    for (const Vec3& to : offsets) {
      if (time < length) return start + Pack(Lerp(from, to, Eased(Ease::OutQuad, time / length)));
      time -= length++;
      from = to;
    }
    // Reached at t = 1, when every swing's time has been used up, so the value ends exactly on the
    // start.
    return start;
  };
  // Relative makes the zero goal mean "no change". Taken as an absolute value, it would be a scale
  // or a position of zero.
  return Play(timeline).Relative().SetEase(Ease::Linear);
}

Tween Shake(Ref<Node> node, Property property, const Shaking& shaking, float seconds) {
  // At least two swings, one out and one back, so that even a very short shake moves. The loop
  // makes all but the last, which Wobble adds.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(shaking.vibrato) * seconds));
  std::vector<Vec3> offsets;
  float heading = Random::Range(0.f, 360.f);
  for (int i = 0; i + 1 < swings; ++i) {
    // Half a turn throws each swing to the other side, and the random part keeps it off a straight
    // line: 30 with a stray of 20 becomes 230.
    heading += 180 + Random::Range(-shaking.randomness, shaking.randomness);
    const Vec3 direction{std::cos(Radians(heading)), std::sin(Radians(heading)), i % 2 == 0 ? 1 : -1};
    // Fades in even steps: of 5 swings the first four have 1, 0.8, 0.6 and 0.4 of the strength,
    // and the fifth is the return to rest.
    offsets.push_back(direction * shaking.strength * (1 - static_cast<float>(i) / static_cast<float>(swings)));
  }
  return Wobble(node, property, shaking.strength.z == 0 ? kXY : kXYZ, std::move(offsets), seconds);
}

// Measures the fraction by length, not by number of points, so long stretches take longer. From
// (0, 0) through (3, 0) to (3, 1) is 4 long; half of it is 2, which gives (2, 0). There must be at
// least one point.
Vec3 PointAlong(Vec3 from, const std::vector<Vec3>& points, float fraction) {
  float length = glm::distance(from, points.front());
  for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  float left = length * fraction;
  for (const Vec3& to : points) {
    const float stretch = glm::distance(from, to);
    // An easing that dips below 0 makes `left` negative, and then a stretch of no length, as
    // between doubled points, would be divided by without the second test.
    if (left < stretch && stretch > 0) return Lerp(from, to, left / stretch);
    left -= stretch;
    from = to;
  }
  return from;
}

}  // namespace

Tween Move(Ref<Node> node, Spot to, float seconds) { return Go(node, kPosition, to, seconds); }
Tween MoveX(Ref<Node> node, float to, float seconds) { return GoOnAxis(node, kPosition, kX, to, seconds); }
Tween MoveY(Ref<Node> node, float to, float seconds) { return GoOnAxis(node, kPosition, kY, to, seconds); }
Tween MoveZ(Ref<Node> node, float to, float seconds) { return GoOnAxis(node, kPosition, kZ, to, seconds); }
Tween MoveLocal(Ref<Node> node, Spot to, float seconds) { return Go(node, kLocalPosition, to, seconds); }
Tween MoveLocalX(Ref<Node> node, float to, float seconds) { return GoOnAxis(node, kLocalPosition, kX, to, seconds); }
Tween MoveLocalY(Ref<Node> node, float to, float seconds) { return GoOnAxis(node, kLocalPosition, kY, to, seconds); }
Tween MoveLocalZ(Ref<Node> node, float to, float seconds) { return GoOnAxis(node, kLocalPosition, kZ, to, seconds); }
Tween MoveAnchored(Ref<Node> node, Vec2 to, float seconds) { return Go(node, kAnchored, to, seconds); }
Tween MoveAnchoredX(Ref<Node> node, float to, float seconds) { return GoOnAxis(node, kAnchored, kX, to, seconds); }
Tween MoveAnchoredY(Ref<Node> node, float to, float seconds) { return GoOnAxis(node, kAnchored, kY, to, seconds); }

Tween MoveAlong(Ref<Node> node, std::vector<Vec3> points, float seconds) {
  // Both the goal and PointAlong need a point, so an empty way becomes one to where the node
  // stands now.
  if (points.empty()) points.push_back(node->Position());
  auto timeline = Drive(node, kPosition, kXYZ, points.back(), seconds);
  // The points may be moved away only here, after Drive has taken the last of them as its goal.
  timeline->route = [way = std::move(points)](Vec4 start, Vec4, float t) { return Pack(PointAlong(start, way, t)); };
  return Play(timeline);
}

Tween Jump(Ref<Node> node, Spot to, float height, float seconds) { return Leap(node, kPosition, to, height, seconds); }

Tween JumpAnchored(Ref<Node> node, Vec2 to, float height, float seconds) {
  return Leap(node, kAnchored, to, height, seconds);
}

Tween Scale(Ref<Node> node, Spot to, float seconds) { return Go(node, kScale, to, seconds); }
Tween Scale(Ref<Node> node, float to, float seconds) { return Go(node, kScale, Vec3(to), seconds); }
Tween ScaleX(Ref<Node> node, float to, float seconds) { return GoOnAxis(node, kScale, kX, to, seconds); }
Tween ScaleY(Ref<Node> node, float to, float seconds) { return GoOnAxis(node, kScale, kY, to, seconds); }
Tween Resize(Ref<Node> node, Vec2 to, float seconds) { return Go(node, kSizeDelta, to, seconds); }

Tween Rotate(Ref<Node> node, Vec3 to, float seconds, Turn turn) { return Spin(node, kAngles, kXYZ, to, seconds, turn); }

Tween RotateLocal(Ref<Node> node, Vec3 to, float seconds, Turn turn) {
  return Spin(node, kLocalAngles, kXYZ, to, seconds, turn);
}

Tween Rotate(Ref<Node> node, float to, float seconds, Turn turn) {
  return Spin(node, kAngles, kZ, Vec3(to), seconds, turn);
}

Tween RotateLocal(Ref<Node> node, float to, float seconds, Turn turn) {
  return Spin(node, kLocalAngles, kZ, Vec3(to), seconds, turn);
}

Tween PunchScale(Ref<Node> node, float amount, float seconds) {
  return Wobble(node, kScale, kXYZ, {Vec3(amount)}, seconds);
}

Tween ShakePosition(Ref<Node> node, Shaking shaking, float seconds) {
  // The local position is shaken, so a parent that moves meanwhile still carries the node along.
  return Shake(node, kLocalPosition, shaking, seconds);
}

Tween ShakeRotation(Ref<Node> node, Shaking shaking, float seconds) {
  return Shake(node, kLocalAngles, shaking, seconds);
}

Tween detail::AnimatePacked(Owner target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
                            float seconds) {
  auto timeline = std::make_shared<ValueTimeline>(&*target, seconds);
  timeline->get = std::move(get);
  timeline->set = std::move(set);
  timeline->goal = to;
  return Play(timeline);
}

}  // namespace tavi
