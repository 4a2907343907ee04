/*
 * Chooses one gesture at a time from what is on the screen and makes it through the Stage. Notice
 * keeps the list of moves, each a control with at most one target, in step with what is seen, and
 * must come before Act. Act follows an open hint if a move fits it, and otherwise takes the ripe
 * move with the fewest tries. Make carries the move out and counts the try. A move that goes out
 * of sight keeps its tries as long as its nodes exist.
 */
#include "playtest/player.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "tools/drag/base_tool.h"

namespace tavi::playtest {
namespace {

// Infinity survives addition, so a sum of two misses is a match only if both are.
constexpr float kNoMatch = std::numeric_limits<float>::infinity();
constexpr float kLongestRub = 5;
constexpr Vec2 kMiddle(kScreenWidth / 2, kScreenHeight / 2);
/// How far a finger that traces a way goes in a step, at a child's pace: what follows it can keep up.
constexpr float kTracingStride = 2.5f;

/// Where on a rising gauge a tool is taken away, try after try. The first try goes on to the end.
constexpr float kGaugeStops[] = {2, 0.5f, 0.5f, 0.75f, 0.25f, 0.9f};

// Clamping the point to the box gives the nearest point of the box, so the distance is 0 anywhere
// inside.
float DistanceTo(const Rect& worldBox, Vec2 point) {
  return glm::distance(point,
                       glm::clamp(point, Gestures::ToScreen(worldBox.Min()), Gestures::ToScreen(worldBox.Max())));
}

/// How far a fingertip is from a thing, mostly by its edge; kNoMatch when it cannot mean that thing.
float Miss(const Rect& worldBox, Vec2 middle, Vec2 fingertip) {
  constexpr float kFarthest = 150;
  const float outside = std::min(DistanceTo(worldBox, fingertip), glm::distance(middle, fingertip));
  // A quarter of the distance to the middle decides between things that overlap under the
  // fingertip. At 10 points from the edge and 40 from the middle the miss is 10 + 40 / 4 = 20. The
  // limit looks at the edge alone, so a wide thing still matches far from its middle.
  return outside > kFarthest ? kNoMatch : outside + glm::distance(middle, fingertip) / 4;
}

Rect BoxOf(const Node& node) {
  const Ref<Collider> collider = node.Get<Collider>();
  return collider ? collider->Bounds() : node.WorldRect();
}

// Corners of a zigzag from the top down, each crossing 40 points lower at its end than at its
// start.
std::vector<Vec2> AllOverTheScreen() {
  std::vector<Vec2> corners;
  for (int y = static_cast<int>(kScreenHeight); y > 0; y -= 80) {
    corners.emplace_back(0, y);
    corners.emplace_back(kScreenWidth, y - 40);
  }
  return corners;
}

}  // namespace

void Player::Notice(const Sight& sight) {
  hints_.Notice(sight);
  // Words are new again in another scene, even if a former scene showed the same ones.
  if (std::exchange(scene_, Scenes::ActiveName()) != Scenes::ActiveName()) {
    wordsSeen_.clear();
    lastNews_ = stage_.Now();
  }
  for (const std::string& words : sight.words) {
    if (wordsSeen_.insert(words).second) lastNews_ = stage_.Now();
  }

  // An empty target alone does not tell a tool that never had one from a tool whose target is
  // gone; hasTarget does.
  std::erase_if(moves_, [](const Move& move) { return !move.control.node || (move.hasTarget && !move.target); });
  // Copied before the offers are cleared, so that Offer can tell what the last look offered. Offer
  // only appends to moves_, so an index into this copy fits moves_ too.
  const std::vector<Move> former = moves_;
  for (Move& move : moves_) move.offered = false;
  for (const Control& control : sight.controls) {
    if (control.role == Role::Locked) continue;
    if (control.kind != Control::Kind::Tool || TargetsOf(*control.tool).empty()) {
      Offer(control, {}, former);
      continue;
    }
    for (const Ref<Collider> target : TargetsOf(*control.tool)) {
      // Use aims at one of these points, so it needs at least one.
      if (!PointsIn(*target).empty()) Offer(control, target, former);
    }
  }
}

void Player::Offer(const Control& control, Ref<Collider> target, const std::vector<Move>& former) {
  const auto known = std::ranges::find_if(former, [&](const Move& move) {
    return move.control.node == control.node && move.control.kind == control.kind && move.target == target;
  });
  if (known == former.end()) {
    lastNews_ = stage_.Now();
    // A new move counts as moving until a second look finds it in the same place.
    moves_.push_back({control, target, static_cast<bool>(target), true, true, stage_.Now()});
    return;
  }
  Move& move = moves_[known - former.begin()];
  // The wait in IsRipe starts over when a control comes back, but tries and lastTried stay as they
  // were.
  if (!known->offered) move.offeredSince = stage_.Now();
  move.moving = !known->offered || glm::distance(known->control.point, control.point) > 4;
  move.offered = true;
  move.control = control;
}

// The pointers lead into moves_ and hold only until the next Notice, which may erase moves or add
// some.
std::vector<Player::Move*> Player::Candidates(const Sight& sight, Ref<Node> explored) {
  std::vector<Move*> candidates;
  const bool inDialog = sight.Find(Role::Dismiss) != nullptr;
  for (Move& move : moves_) {
    if (!move.offered || move.control.role == Role::GiveUp) continue;
    // Exploring takes in what has never been tried: anything while a modal is open, and otherwise
    // what lies under the explored node.
    const bool explores = explored && move.tries == 0 && (Input::Modal() || move.control.node->IsUnder(explored));
    if (explores || move.control.role == (inDialog ? Role::Dismiss : Role::Play)) candidates.push_back(&move);
  }
  const auto dismisses = [](const Move* move) { return move->control.role == Role::Dismiss; };
  // Closing comes last: a dismissal stays only when nothing else is left to do.
  if (!std::ranges::all_of(candidates, dismisses)) std::erase_if(candidates, dismisses);
  return candidates;
}

/// Without a hint it looks for a moment first, and comes back ever more slowly to what has not helped.
bool Player::IsRipe(const Move& move) const {
  const float offeredFor = stage_.Now() - move.offeredSince;
  if (move.control.kind == Control::Kind::Scroll && SecondsWithoutNews() < 20) return false;
  if (offeredFor < (move.control.kind == Control::Kind::Tap ? 0.5f : 1.2f)) return false;
  // The rest grows by a second with each try, up to five: after 3 tries it is 3 s, after 8 it is 5
  // s. An untried move needs none.
  return stage_.Now() - move.lastTried >= static_cast<float>(std::min(move.tries, 5));
}

// Adds the misses at both ends of the hint. A tapping hand can only mean a tap and a dragging one
// only a tool; without a target the start alone decides.
float Player::Mismatch(const Move& move, const Hint& hint) {
  if (move.control.kind != (hint.drags ? Control::Kind::Tool : Control::Kind::Tap)) return kNoMatch;
  const float atStart = Miss(BoxOf(*move.control.node), move.control.point, hint.from);
  if (!move.target) return atStart;
  const Rect target = move.target->Bounds();
  return atStart + Miss(target, Gestures::ToScreen(target.Center()), hint.to);
}

bool Player::Act(const Sight& sight, Ref<Node> explored) {
  if (hints_.IsReading()) return false;
  std::vector<Move*> candidates = Candidates(sight, explored);
  // Waits for things that slide in, since a gesture would land where they were. After two seconds
  // the wait ends, or something that never rests would hold up everything.
  const auto isArriving = [this](const Move* move) { return move->moving && stage_.Now() - move->offeredSince < 2; };
  if (std::ranges::any_of(candidates, isArriving)) return false;
  // A way that no tool starts on is drawn with the finger, as a child traces a path on a seat grid.
  for (const Hint& hint : hints_.Open()) {
    const auto starts = [&](const Move* move) { return Mismatch(*move, hint) != kNoMatch; };
    // Shorter drags are left for the loop below, which needs a tool that fits.
    if (!hint.drags || hint.path.size() <= 2 || std::ranges::any_of(candidates, starts)) continue;
    hints_.MarkFollowed(hint);
    Trace(hint);
    return true;
  }
  // The minimum below must not be taken of an empty list. Tracing comes before this check because
  // it needs no control.
  if (candidates.empty()) return false;

  for (const Hint& hint : hints_.Open()) {
    Move* meant = std::ranges::min(candidates, {}, [&](const Move* move) { return Mismatch(*move, hint); });
    if (Mismatch(*meant, hint) == kNoMatch) continue;
    // Open gave out copies, so the hint outlives the steps of the gesture, during which Watch goes
    // on changing the hands.
    hints_.MarkFollowed(hint);
    Make(*meant, sight, hint);
    return true;
  }

  std::erase_if(candidates, [this](const Move* move) { return !IsRipe(*move); });
  if (candidates.empty()) return false;
  // Fewest tries first, then the longest ago: of two moves tried once, at 12 s and at 30 s, the
  // one from 12 s is made.
  const auto wear = [](const Move* move) { return std::pair(move->tries, move->lastTried); };
  Make(*std::ranges::min(candidates, {}, wear), sight, {});
  return true;
}

// Goes around Make, so this tap needs no ripeness and does not count as a try.
bool Player::Open(const Sight& sight, Ref<Node> sought) {
  const auto control = std::ranges::find(sight.controls, sought, &Control::node);
  if (!sought || control == sight.controls.end()) return false;
  stage_.Pose(sought->name, 0);
  stage_.Announce("tap " + sought->Path());
  stage_.Tap(control->point);
  return true;
}

void Player::Make(Move& move, const Sight& sight, const std::optional<Hint>& hint) {
  // Put together before the gesture, which may destroy the node or the target.
  const std::string name = move.control.node->name + (move.target ? " to " + move.target->node()->name : "");
  if (move.tries == 0) stage_.Pose(name, 0);
  switch (move.control.kind) {
    case Control::Kind::Tap: {
      stage_.Announce("tap " + move.control.node->Path());
      stage_.Tap(move.control.point);
      // What is tapped may be gone at once.
      if (!move.control.node) break;
      // The tap may have picked up a pen rather than pressed a button; then the same turn goes on
      // to paint.
      const bool isCurrentTool = BaseTool::currentTool && BaseTool::currentTool->node() == move.control.node;
      if (isCurrentTool || PensByTap(*move.control.node)) FingerPaint(move);
      break;
    }
    case Control::Kind::Tool:
      move.target ? Use(move, sight, hint) : Wave(move, hint);
      break;
    case Control::Kind::Scroll:
      Swipe(move);
      break;
  }
  if (hint) stage_.Pose("after " + name, 0.9f);
  // Counted after the gesture, so Use, Wave and Swipe see 0 on the first try. The rest before the
  // next try also runs from the end of the gesture.
  ++move.tries;
  move.lastTried = stage_.Now();
}

/// Takes a tool to its target, by the way that the hand showed if it showed one, and rubs there until the game takes
/// one of them away or a gauge says when.
void Player::Use(const Move& move, const Sight& sight, const std::optional<Hint>& hint) {
  const Ref<Draggable> tool = move.control.tool;
  // A copy, because the tool may be gone by the time the picture is named.
  const std::string name = tool->node()->name;
  stage_.Announce("drag " + tool->node()->Path() + " to " + move.target->node()->Path());
  const std::vector<Vec2> points = PointsIn(*move.target);
  // The first three tries aim at the first point; later ones pick at random, in case that point
  // does not work.
  const Vec2& aim = points[move.tries < 3 ? 0 : random_.Range(0, static_cast<int>(points.size()))];

  // The fourth try, with tries at 3, stops at 0.75, and the seventh starts the row again with 2.
  const float stop = kGaugeStops[move.tries % std::size(kGaugeStops)];
  std::vector<Ref<Slider>> rising = sight.gauges;
  // A gauge that is already past the stop would end the rubbing at once.
  std::erase_if(rising, [stop](Ref<Slider> gauge) { return gauge->Value() >= stop; });
  const auto isUsedUp = [&] { return !tool || !tool->IsHeld() || !std::ranges::count(TargetsOf(*tool), move.target); };
  const auto isFull = [&] {
    return std::ranges::any_of(rising, [stop](Ref<Slider> gauge) { return gauge && gauge->Value() >= stop; });
  };
  const auto enough = [&] { return isUsedUp() || isFull(); };

  stage_.Press(move.control.point);
  if (hint && hint->path.size() > 2) {
    // Skips the first point, where the finger is already down, and the last, which the aim
    // replaces. Of four points the tool is carried through the second and third.
    for (auto corner = hint->path.begin() + 1; corner + 1 != hint->path.end() && tool; ++corner) {
      stage_.Carry(tool, *corner);
    }
  }
  stage_.Carry(tool, aim);
  if (!stage_.Rub(1, enough)) {
    // Only work that lasts beyond the first second gets a picture; the rubbing then goes on for up
    // to four seconds more.
    stage_.Pose(name + " at work", 0);
    stage_.Rub(kLongestRub - 1, enough);
  }
  // A child stops pouring either way.
  if (!isUsedUp() && random_.Range(0, 2) == 0) return stage_.LeaveFor(move.control.point);
  stage_.Release();
}

/// A tool without targets paints what is unpainted, or goes where the hand went, along its way if it showed one.
/// Failing that it goes everywhere.
void Player::Wave(const Move& move, const std::optional<Hint>& hint) {
  const Ref<Draggable> tool = move.control.tool;
  std::vector<Vec2> points = PointsToCover(*tool->node());
  const bool follows = points.empty() && hint && hint->path.size() > 2;
  if (follows) points.assign(hint->path.begin() + 1, hint->path.end());
  // With nothing to cover and no hint, even tries go to the middle and odd ones all over the
  // screen. A hint without a longer way leads only to its end.
  const bool scribbles = !points.empty() || (!hint && move.tries % 2 == 1);
  if (points.empty()) points = scribbles ? AllOverTheScreen() : std::vector{hint ? hint->to : kMiddle};
  stage_.Announce((follows ? "drag along the way " : scribbles ? "scribble with " : "drag ") + tool->node()->Path());

  const auto isTaken = [tool] { return !tool || !tool->IsHeld(); };
  stage_.Press(move.control.point);
  if (stage_.Carry(tool, points.front())) {
    // The finger holds the tool off its centre, so the points are moved by that offset for the
    // tool to pass over them. With the finger at (110, 200) for the point (100, 180), a later
    // point (300, 180) becomes (310, 200).
    const Vec2 grip = Input::DevicePointer().position - points.front();
    for (Vec2& point : points) point += grip;
  }
  if (scribbles) stage_.Scribble(points, isTaken);
  stage_.Rub(move.tries == 0 ? 0.7f : kLongestRub, isTaken, move.tries == 0 ? 12 : 50);
  stage_.Release();
}

/// A pen that is chosen by a tap paints wherever the finger goes.
void Player::FingerPaint(const Move& move) {
  const std::vector<Vec2> points = PointsToCover(*move.control.node);
  // Without this check a pen that has covered everything would have no first point to press.
  if (points.empty()) return;
  stage_.Announce("scribble with the finger");
  stage_.Press(points.front());
  stage_.Scribble(points);
  stage_.Release();
}

void Player::Trace(const Hint& hint) {
  stage_.Announce("trace the way from " + fmt::format("({:.0f}, {:.0f})", hint.from.x, hint.from.y));
  stage_.Pose("the way", 0);
  stage_.Press(hint.path.front());
  for (auto point = hint.path.begin() + 1; point != hint.path.end(); ++point) {
    const float length = glm::distance(*(point - 1), *point);
    // A stretch of 300 points takes 120 steps; one of 20 would take 8 and is given 12.
    stage_.MoveTo(*point, std::max(12, static_cast<int>(length / kTracingStride)));
  }
  stage_.RunFor(0.3f);
  stage_.Release();
  stage_.Pose("after the way", 0.9f);
}

void Player::Swipe(const Move& move) {
  stage_.Announce("scroll " + move.control.node->Path());
  // Three tries one way, then three back. The diagonal has a part along each axis, whichever way
  // the list scrolls.
  const Vec2 way = Vec2(-200, 200) * (move.tries % 6 < 3 ? 1.f : -1.f);
  stage_.Drag(move.control.point, move.control.point + way, 20);
}

}  // namespace tavi::playtest
