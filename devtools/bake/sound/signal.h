#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace tavi::bake {

inline constexpr int kSampleRate = 44100;

/// One channel of sound at `kSampleRate`; full scale is 1.
using Signal = std::vector<float>;

std::size_t SamplesIn(float seconds);
float SecondsOf(const Signal& signal);
float GainOfDecibels(float decibels);
float RatioOfSemitones(float semitones);

/// The value at `progress` (0 to 1) along evenly spaced points, of which there must be one at least.
float Along(std::span<const float> points, float progress);

float Peak(const Signal& signal);
/// The RMS level of the loudest fifth of a second, which is about how loud a short sound seems.
float Loudness(const Signal& signal);

void Amplify(Signal& signal, float gain);
void FadeIn(Signal& signal, float seconds);
void FadeOut(Signal& signal, float seconds);
/// Adds `part` from sample `start` on, lengthening `mix` as needed.
void MixInto(Signal& mix, const Signal& part, std::size_t start = 0, float gain = 1);
/// Plays the signal `speed` times as fast, as a tape would.
Signal Resampled(const Signal& signal, double speed);
/// Exactly `length` samples, with whatever lay beyond them added at the start: what a loop sounds like once it runs.
Signal Folded(const Signal& signal, std::size_t length);

/// A two-pole filter that may be retuned while it runs.
class Filter {
 public:
  struct Output {
    float low, band, high;  ///< `band` has a gain of 1 at the tuned pitch.
  };

  void Tune(float hertz, float q);
  Output Step(float input);

 private:
  float slope_ = 0;
  float damping_ = 1;
  float band_ = 0;
  float low_ = 0;
};

void LowPass(Signal& signal, float hertz);
void HighPass(Signal& signal, float hertz);
/// Adds the ring of a small, soft room, which lengthens the signal. `amount` runs from 0 to 1.
void AddReverb(Signal& signal, float amount);

}  // namespace tavi::bake
