/*
 * Works on raw samples: resampling, filters, fades, mixing, level measurement and reverb. Fades,
 * gains, filters and reverb change a Signal in place, while Resampled and Folded return a new one.
 * A Filter carries state from sample to sample, so one object serves one signal, in order, and is
 * tuned before its first step. AddReverb mixes parallel echoes of the signal and smears them
 * through all-pass filters in series.
 */
#include "bake/sound/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavi::bake {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kFlatQ = 0.707f;

constexpr int kSincLobes = 12;
constexpr int kSincStepsPerLobe = 512;

/// The right half of a windowed sinc.
std::vector<float> MakeSincTable() {
  // Entry 0 stays 1, the limit of sin(x)/x, where the loop's formula would divide 0 by 0. The
  // extra entry at the end is for a tap exactly 12 lobes away, where the window reaches 0.
  std::vector<float> table(kSincLobes * kSincStepsPerLobe + 1, 1);
  for (std::size_t i = 1; i < table.size(); ++i) {
    const float angle = kPi * static_cast<float>(i) / kSincStepsPerLobe;
    table[i] = std::sin(angle) / angle * (0.5f + 0.5f * std::cos(angle / kSincLobes));
  }
  return table;
}

float FadeGain(std::size_t position, std::size_t length) {
  return 0.5f - 0.5f * std::cos(kPi * static_cast<float>(position) / static_cast<float>(length));
}

void ApplyFilter(Signal& signal, float hertz, float Filter::Output::* output) {
  Filter filter;
  filter.Tune(hertz, kFlatQ);
  for (float& sample : signal) sample = filter.Step(sample).*output;
}

/// Echoes every `delay` samples that grow duller and are gone after `seconds`.
Signal Echoes(const Signal& signal, std::size_t delay, float seconds) {
  // Chosen so that the echoes have dropped 60 dB after `seconds`: a delay of 0.1 s and a length of
  // 1 s make 6 dB, a factor of about 0.5, each time round.
  const float feedback = GainOfDecibels(-60 * static_cast<float>(delay) / kSampleRate / seconds);
  Signal echoes(signal.size());
  float dulled = 0;
  for (std::size_t i = delay; i < signal.size(); ++i) {
    dulled += 0.6f * (echoes[i - delay] - dulled);
    echoes[i] = signal[i - delay] + feedback * dulled;
  }
  return echoes;
}

/// An all-pass filter, which smears separate echoes into a wash.
void Diffuse(Signal& signal, std::size_t delay) {
  constexpr float kFeedback = 0.5f;
  Signal line(delay);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    float& stored = line[i % delay];
    const float fed = signal[i] + kFeedback * stored;
    signal[i] = stored - kFeedback * fed;
    stored = fed;
  }
}

}  // namespace

std::size_t SamplesIn(float seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

float SecondsOf(const Signal& signal) { return static_cast<float>(signal.size()) / kSampleRate; }

float GainOfDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }

float RatioOfSemitones(float semitones) { return std::exp2(semitones / 12); }

float Along(std::span<const float> points, float progress) {
  // Needs at least one point. {0, 1, 0} at 0.25 is position 0.5, halfway between the first two, so
  // 0.5; a lone point holds throughout.
  const float position = progress * static_cast<float>(points.size() - 1);
  const auto index = static_cast<std::size_t>(position);
  if (index + 1 >= points.size()) return points.back();
  return std::lerp(points[index], points[index + 1], position - static_cast<float>(index));
}

float Peak(const Signal& signal) {
  float peak = 0;
  for (const float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Loudness(const Signal& signal) {
  const std::size_t window = SamplesIn(0.2f);
  double energy = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    energy += signal[i] * signal[i];
    if (i >= window) energy -= signal[i - window] * signal[i - window];
    loudest = std::max(loudest, energy);
  }
  // Divides by the whole window even when the signal is shorter, so a brief sound counts as
  // quieter: 0.1 s at a steady 1 gives about 0.71.
  return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

void Amplify(Signal& signal, float gain) {
  for (float& sample : signal) sample *= gain;
}

void FadeIn(Signal& signal, float seconds) {
  const std::size_t length = std::min(SamplesIn(seconds), signal.size());
  for (std::size_t i = 0; i < length; ++i) signal[i] *= FadeGain(i, length);
}

void FadeOut(Signal& signal, float seconds) {
  const std::size_t length = std::min(SamplesIn(seconds), signal.size());
  for (std::size_t i = 0; i < length; ++i) signal[signal.size() - 1 - i] *= FadeGain(i, length);
}

void MixInto(Signal& mix, const Signal& part, std::size_t start, float gain) {
  mix.resize(std::max(mix.size(), start + part.size()));
  for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += gain * part[i];
}

Signal Resampled(const Signal& signal, double speed) {
  if (speed == 1) return signal;
  static const std::vector<float> sinc = MakeSincTable();
  // At speed 2 this is 0.475, which removes what would fold back from above the new top frequency,
  // and widens the reach to about 25 samples each way.
  const double bandwidth = 0.95 * std::min(1.0, 1 / speed);
  const double reach = kSincLobes / bandwidth;
  Signal result(static_cast<std::size_t>(static_cast<double>(signal.size()) / speed));
  for (std::size_t i = 0; i < result.size(); ++i) {
    const double centre = static_cast<double>(i) * speed;
    const long first = std::max(0L, static_cast<long>(std::ceil(centre - reach)));
    const long last = std::min(std::ssize(signal) - 1, static_cast<long>(centre + reach));
    float sum = 0;
    for (long tap = first; tap <= last; ++tap) {
      const double lobes = std::abs(static_cast<double>(tap) - centre) * bandwidth;
      sum += signal[tap] * sinc[static_cast<int>(lobes * kSincStepsPerLobe)];
    }
    result[i] = sum * static_cast<float>(bandwidth);
  }
  return result;
}

Signal Folded(const Signal& signal, std::size_t length) {
  Signal loop(length);
  // With a length of 4, sample 9 lands on sample 1, so a tail past the end carries on over the
  // start.
  for (std::size_t i = 0; i < signal.size(); ++i) loop[i % length] += signal[i];
  return loop;
}

void Filter::Tune(float hertz, float q) {
  // The tangent shoots up towards half the sample rate, so the ratio stops at 0.45. The filter's
  // state is left alone, which lets BandPassed retune on every sample.
  slope_ = std::tan(kPi * std::min(hertz / kSampleRate, 0.45f));
  damping_ = 1 / q;
}

Filter::Output Filter::Step(float input) {
  const float high = (input - (damping_ + slope_) * band_ - low_) / (1 + slope_ * (damping_ + slope_));
  const float band = slope_ * high + band_;
  const float low = slope_ * band + low_;
  band_ = band + slope_ * high;
  low_ = low + slope_ * band;
  // The band is scaled by 1 / q to pass its centre at a gain of 1, however narrow it is.
  return {low, band * damping_, high};
}

void LowPass(Signal& signal, float hertz) { ApplyFilter(signal, hertz, &Filter::Output::low); }

void HighPass(Signal& signal, float hertz) { ApplyFilter(signal, hertz, &Filter::Output::high); }

void AddReverb(Signal& signal, float amount) {
  const float seconds = 0.4f + 1.2f * amount;
  // Lengthened first because Echoes returns no more samples than it is given, and the tail would
  // be cut off.
  signal.resize(signal.size() + SamplesIn(seconds));
  Signal room;
  // Prime delays, so that the echoes never line up into a pitch.
  for (const std::size_t delay : {1109, 1193, 1277, 1361, 1423, 1493, 1559, 1619}) {
    MixInto(room, Echoes(signal, delay, seconds));
  }
  for (const std::size_t delay : {557, 443, 337, 227}) Diffuse(room, delay);
  MixInto(signal, room, 0, 0.2f * amount);
}

}  // namespace tavi::bake
