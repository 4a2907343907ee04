/*
 * Evaluates curves made of ramps, and thins out lists of sampled keys. Curve::Add asks ValueAt for
 * the value at the new ramp's start, so each leg knows where it sets out from, and ValueAt needs
 * only the one leg that LegAt finds.
 */
#include "bake/rig/curve.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace tavi::bake {
namespace {

using Key = RigData::Key;

/// Appends what is needed after the first key: splits at the worst misfit until none is too far off.
void AppendNeeded(std::span<const Key> keys, float tolerance, std::vector<Key>& needed) {
  const Key first = keys.front(), last = keys.back();
  std::size_t worst = 0;
  float worstError = tolerance;
  for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
    const float onLine = Lerp(first.value, last.value, (keys[i].time - first.time) / (last.time - first.time));
    if (const float error = std::abs(keys[i].value - onLine); error > worstError) {
      worst = i;
      worstError = error;
    }
  }
  if (worst == 0) {
    needed.push_back(last);
    return;
  }
  // Both halves share the worst key. The first appends it as its last and the second takes it as
  // given, so it is added once.
  AppendNeeded(keys.first(worst + 1), tolerance, needed);
  AppendNeeded(keys.subspan(worst), tolerance, needed);
}

}  // namespace

const Curve::Leg* Curve::LegAt(float time) const {
  // Of several ramps with the same start, the one added last is found.
  const auto next = std::ranges::upper_bound(legs_, time + kInstant, {}, [](const Leg& leg) { return leg.ramp.start; });
  return next == legs_.begin() ? nullptr : &*(next - 1);
}

const Ramp* Curve::RampAt(float time) const {
  const Leg* leg = LegAt(time);
  return leg ? &leg->ramp : nullptr;
}

float Curve::ValueAt(float time) const {
  const Leg* leg = LegAt(time);
  if (!leg) return first_;
  const Ramp& ramp = leg->ramp;
  // This also keeps a ramp of 0 seconds away from the division below.
  if (time + kInstant >= ramp.End()) return ramp.to;
  return Lerp(leg->from, ramp.to, Eased(ramp.ease, (time - ramp.start) / ramp.seconds));
}

// Needs at least one key. Trailing keys that repeat a value go too, so the values 0, 5, 5 become
// 0, 5, and a value that stays put becomes a single key.
std::vector<Key> Simplified(const std::vector<Key>& keys, float tolerance) {
  std::vector<Key> needed{keys.front()};
  if (keys.size() > 1) AppendNeeded(keys, tolerance, needed);
  while (needed.size() > 1 && needed.back().value == needed[needed.size() - 2].value) needed.pop_back();
  return needed;
}

std::vector<Key> Changes(const std::vector<Key>& keys) {
  std::vector<Key> changes;
  std::ranges::unique_copy(keys, std::back_inserter(changes), {}, &Key::value);
  return changes;
}

}  // namespace tavi::bake
