/*
 * Evaluates a smooth cubic through keys sorted by time. At finds the two keys round a time and
 * joins them with the slopes from SlopeAt, while Read builds the keys from authored data.
 */
#include "engine/motion/curve.h"

#include <algorithm>

#include "engine/assets/data.h"
#include "engine/core/parse.h"

namespace tavi {
namespace {

// The second of three values lies at 0.5; a single one lies at 0.
float EvenTime(std::size_t index, std::size_t count) {
  return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
}

float Slope(Vec2 from, Vec2 to) { return (to.y - from.y) / (to.x - from.x); }

}  // namespace

Curve::Curve(std::initializer_list<float> values) {
  for (const float value : values) keys_.emplace_back(EvenTime(keys_.size(), values.size()), value);
}

Curve Curve::Through(std::vector<Vec2> keys) {
  Curve curve;
  curve.keys_ = std::move(keys);
  return curve;
}

// Needs at least one key. A curve with just one returns in the first two lines, so SlopeAt can
// count on two.
float Curve::At(float time) const {
  if (time <= keys_.front().x) return keys_.front().y;
  if (time >= keys_.back().x) return keys_.back().y;
  std::size_t next = 1;
  while (keys_[next].x < time) ++next;
  const Vec2 from = keys_[next - 1], to = keys_[next];
  const float span = to.x - from.x, t = (time - from.x) / span, rest = 1 - t;
  // An S-shaped blend, corrected by the slopes at both ends. Between (0, 0) and (1, 1), t = 0.25
  // gives 0.15625 + 0.09375 = 0.25, a straight line.
  return Lerp(from.y, to.y, t * t * (3 - 2 * t)) + span * t * rest * (SlopeAt(next - 1) * rest - SlopeAt(next) * t);
}

float Curve::SlopeAt(std::size_t key) const {
  if (key == 0) return Slope(keys_[0], keys_[1]);
  const float before = Slope(keys_[key - 1], keys_[key]);
  if (key + 1 == keys_.size()) return before;
  // The harmonic mean is what keeps the line between its keys.
  const float after = Slope(keys_[key], keys_[key + 1]);
  // Slopes of 1 and 3 give 1.5. At a peak, a dip or a level stretch the result is 0, which also
  // avoids dividing by zero.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void Read(const Data& data, Curve& curve, const Node&) {
  std::vector<Vec2> keys;
  if (data.IsText()) {
    keys.emplace_back(0, data.Float());
  } else if (data.IsList()) {
    for (const Data& item : data.Items()) keys.emplace_back(EvenTime(keys.size(), data.Items().size()), item.Float());
  } else {
    for (const Data& entry : data.Entries()) {
      const std::optional<float> time = ParseNumber(entry.Key());
      // Equal times are refused too, as Slope divides by the gap between keys.
      if (!time || (!keys.empty() && *time <= keys.back().x)) entry.Fail("a curve's keys are rising times");
      keys.emplace_back(*time, entry.Float());
    }
  }
  if (keys.empty()) data.Fail("a curve needs a value");
  curve = Curve::Through(std::move(keys));
}

}  // namespace tavi
