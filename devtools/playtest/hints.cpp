/*
 * Reads what the game's pointing hands show, and keeps it as hints until they are followed. Notice
 * takes in the hands that a Sight lists, and Watch tracks them from step to step, piecing a drag
 * together from the hand's moves.
 */
#include "playtest/hints.h"

#include <algorithm>

#include "frame/widgets/hand.h"
#include "playtest/gestures.h"

namespace tavi::playtest {
namespace {

constexpr float kSamePlace = 20;
constexpr int kShortestStroke = 5;  // In steps. Anything shorter is the jump back to the start.
constexpr int kLongestReading = 4 * Time::kStepsPerSecond;

bool IsSame(const Hint& a, const Hint& b) {
  return a.drags == b.drags && glm::distance(a.from, b.from) < kSamePlace && glm::distance(a.to, b.to) < kSamePlace;
}

Vec2 FingertipOf(const Node& hand) { return Gestures::ToScreen(hand.Position()); }

/// A hand that shows a way of points says which: there is no need to read it from its strokes.
std::optional<Hint> PathOf(const Node& hand) {
  const Ref<HandPath> path = hand.InParents<HandPath>();
  if (!path || path->points.size() < 3) return std::nullopt;
  Hint hint{.drags = true};
  for (const Vec3& point : path->points) hint.path.push_back(Gestures::ToScreen(point));
  hint.from = hint.path.front();
  hint.to = hint.path.back();
  return hint;
}

}  // namespace

void Hints::Hand::Show(const Hint& shown) {
  // A fingertip that wobbles by less than 20 pixels does not reopen a hint that was followed.
  if (!hint || !IsSame(*hint, shown)) followed = false;
  hint = shown;
}

void Hints::Hand::Track() {
  ++stepsInSight;
  const Vec2 former = std::exchange(position, FingertipOf(*node));
  if (const std::optional<Hint> path = drags ? PathOf(*node) : std::nullopt) {
    Show(*path);
  } else if (!drags) {
    Show({position, position});
  } else if (position != former) {
    // A hand that moves for 30 steps from A to B and then rests gives a drag from A to B. A jump
    // back in one step is below 5, and is dropped.
    if (strokeSteps++ == 0) strokeStart = former;
  } else if (std::exchange(strokeSteps, 0) >= kShortestStroke) {
    Show({strokeStart, position, true});
  }
}

Hints::Hand& Hints::HandOf(Ref<Node> node, bool drags) {
  auto hand = std::ranges::find(hands_, node, &Hand::node);
  if (hand == hands_.end()) hand = hands_.insert(hand, Hand());
  // A hand that returns to sight starts afresh, its old hint forgotten. Its position is set now,
  // or the first Track would see a false move.
  if (!hand->inSight) *hand = {.node = node, .drags = drags, .inSight = true, .position = FingertipOf(*node)};
  return *hand;
}

void Hints::Notice(const Sight& sight) {
  for (const Ref<Node> node : sight.dragHands) HandOf(node, true);
  // Drag hands are not tracked here: a second Track in the same step would find the hand still and
  // end its stroke early.
  for (const Ref<Node> node : sight.tapHands) HandOf(node, false).Track();
}

void Hints::Watch() {
  // Hands without a node must go first, as the loop dereferences it.
  std::erase_if(hands_, [](const Hand& hand) { return !hand.node; });
  for (Hand& hand : hands_) {
    hand.inSight = hand.inSight && hand.node->IsActive();
    if (hand.inSight) hand.Track();
  }
}

bool Hints::IsReading() const {
  return std::ranges::any_of(
      hands_, [](const Hand& hand) { return hand.inSight && !hand.hint && hand.stepsInSight < kLongestReading; });
}

std::vector<Hint> Hints::Open() const {
  std::vector<Hint> open;
  for (const Hand& hand : hands_) {
    // Hands out of sight count too, while their node lives.
    if (hand.hint && !hand.followed) open.push_back(*hand.hint);
  }
  return open;
}

void Hints::MarkFollowed(const Hint& hint) {
  for (Hand& hand : hands_) hand.followed = hand.followed || (hand.hint && IsSame(*hand.hint, hint));
}

}  // namespace tavi::playtest
