#include "bake/sound/intonation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

// A voice is a train of pulses, each ringing in the mouth. They are cut apart and laid down at a new spacing.
namespace tavi::bake {
namespace {

/// How far apart the pieces of a hiss or a pause are taken.
constexpr int kUnvoicedStep = kSampleRate / 400;

struct Pulse {
  int at = 0;
  int period = 0;  ///< 0 in a hiss or a pause.
};

float SampleAt(const Signal& signal, int index) { return index >= 0 && index < std::ssize(signal) ? signal[index] : 0; }

/// From -1 to 1: how well the hum around `at` repeats after `lag`.
float Likeness(const Signal& hum, int at, int lag, int reach) {
  constexpr int kStride = 6;
  float shared = 0, here = 0, there = 0;
  for (int index = at - reach; index < at + reach; index += kStride) {
    const float a = SampleAt(hum, index), b = SampleAt(hum, index + lag);
    shared += a * b;
    here += a * a;
    there += b * b;
  }
  return shared / (std::sqrt(here * there) + 1e-6f);
}

int PeriodAt(const Signal& hum, int at, int usualPeriod) {
  constexpr float kLeastLikeness = 0.6f;
  const int shortest = usualPeriod * 7 / 10, longest = usualPeriod * 14 / 10;
  float best = kLeastLikeness;
  int period = 0;
  for (int lag = shortest; lag <= longest; ++lag) {
    if (const float likeness = Likeness(hum, at, lag, usualPeriod); likeness > best) {
      best = likeness;
      period = lag;
    }
  }
  return period == shortest || period == longest ? 0 : period;
}

int LoudestNear(const Signal& speech, int at, int reach) {
  const auto first = speech.begin() + std::max(0, at - reach);
  const auto last = speech.begin() + std::min(static_cast<int>(speech.size()), at + reach);
  return static_cast<int>(std::max_element(first, last, [](float a, float b) { return a * a < b * b; }) -
                          speech.begin());
}

std::vector<Pulse> FindPulses(const Signal& speech, int usualPeriod) {
  Signal hum = speech;
  LowPass(hum, 900);
  std::vector<Pulse> pulses;
  for (int at = 0; at < std::ssize(speech);) {
    const int period = PeriodAt(hum, at, usualPeriod);
    if (period > 0) {
      // The first pulse of a vowel is put on its peak. The rest only lean that way, as jumping would sound hoarse.
      const bool isFirst = pulses.empty() || pulses.back().period == 0;
      at = isFirst ? LoudestNear(speech, at + period / 2, period / 2)
                   : at + std::clamp((LoudestNear(speech, at, period / 2) - at) / 8, -2, 2);
    }
    pulses.push_back({at, period});
    at += period > 0 ? period : kUnvoicedStep;
  }
  return pulses;
}

/// Copies what lies around `from` to `to`, fading in over `before` samples and out over `after`.
void LayDown(Signal& result, int to, const Signal& speech, int from, int before, int after) {
  for (int offset = std::max(-before, -to); offset < after && to + offset < std::ssize(result); ++offset) {
    const float away = static_cast<float>(offset) / static_cast<float>(offset < 0 ? before : after);
    result[to + offset] += SampleAt(speech, from + offset) * (0.5f + 0.5f * std::cos(std::numbers::pi_v<float> * away));
  }
}

}  // namespace

Signal Intoned(const Signal& speech, float usualHertz, Intonation intonation) {
  const float usualPeriod = kSampleRate / usualHertz;
  const std::vector<Pulse> pulses = FindPulses(speech, static_cast<int>(usualPeriod));
  Signal result(speech.size());
  std::size_t nearest = 0;
  int lastStep = kUnvoicedStep;
  for (int at = 0; at < std::ssize(result); at += lastStep) {
    while (nearest + 1 < pulses.size() && pulses[nearest + 1].at - at < at - pulses[nearest].at) ++nearest;
    const auto [from, period] = pulses[nearest];
    if (period == 0) {
      LayDown(result, at, speech, at, lastStep, kUnvoicedStep);
      lastStep = kUnvoicedStep;
      continue;
    }
    const float step = usualPeriod * std::pow(static_cast<float>(period) / usualPeriod, intonation.lilt) /
                       RatioOfSemitones(intonation.semitones);
    lastStep = static_cast<int>(std::lround(step));
    const int reach = std::min(period, lastStep);
    LayDown(result, at, speech, from, reach, reach);
  }
  return result;
}

}  // namespace tavi::bake
