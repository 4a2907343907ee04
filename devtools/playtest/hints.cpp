#include "playtest/hints.h"

#include <algorithm>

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

}  // namespace

void Hints::Hand::Show(const Hint& shown) {
  if (!hint || !IsSame(*hint, shown)) followed = false;
  hint = shown;
}

void Hints::Hand::Track() {
  ++stepsInSight;
  const Vec2 former = std::exchange(position, FingertipOf(*node));
  if (!drags) {
    Show({position, position});
  } else if (position != former) {
    if (strokeSteps++ == 0) strokeStart = former;
  } else if (std::exchange(strokeSteps, 0) >= kShortestStroke) {
    Show({strokeStart, position, true});
  }
}

Hints::Hand& Hints::HandOf(Ref<Node> node, bool drags) {
  auto hand = std::ranges::find(hands_, node, &Hand::node);
  if (hand == hands_.end()) hand = hands_.insert(hand, Hand());
  if (!hand->inSight) *hand = {.node = node, .drags = drags, .inSight = true, .position = FingertipOf(*node)};
  return *hand;
}

void Hints::Notice(const Sight& sight) {
  for (const Ref<Node> node : sight.dragHands) HandOf(node, true);
  for (const Ref<Node> node : sight.tapHands) HandOf(node, false).Track();
}

void Hints::Watch() {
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
    if (hand.hint && !hand.followed) open.push_back(*hand.hint);
  }
  return open;
}

void Hints::MarkFollowed(const Hint& hint) {
  for (Hand& hand : hands_) hand.followed = hand.followed || (hand.hint && IsSame(*hand.hint, hint));
}

}  // namespace tavi::playtest
