/*
 * Makes a one-second buzz of known pitch and ring, sends it through Intoned, and measures both
 * again by multiplying the signal with itself at a range of lags. The pitch has to move as the
 * table says, while the ring and the length stay.
 */
#include "bake/sound/intonation.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tavi::bake {
namespace {

constexpr float kUsualHertz = 175;
constexpr float kMouthHertz = 1400;

/// A second of pulses that ring in a mouth.
Signal Vowel(float hertz) {
  Filter mouth;
  mouth.Tune(kMouthHertz, 6);
  Signal vowel(SamplesIn(1));
  for (std::size_t i = 0; i < vowel.size(); ++i) vowel[i] = mouth.Step(i % SamplesIn(1 / hertz) == 0 ? 10 : 0).low;
  return vowel;
}

/// The rate between the two at which the middle of the signal repeats best.
float RepeatRate(const Signal& signal, float lowest, float highest) {
  std::pair<float, std::size_t> best;
  for (std::size_t lag = SamplesIn(1 / highest); lag < SamplesIn(1 / lowest); ++lag) {
    float shared = 0;
    for (std::size_t i = SamplesIn(0.4f); i < SamplesIn(0.6f); ++i) shared += signal[i] * signal[i + lag];
    // Pairs compare by their first member, so the greatest sum brings its lag along.
    best = std::max(best, {shared, lag});
  }
  return kSampleRate / static_cast<float>(best.second);
}

TEST(Intonation, MovesThePitchAndKeepsTheVowelAndTheLength) {
  // Five semitones up is 175 * 2^(5/12) = 234. A lilt of 2 squares the ratio to the usual pitch:
  // 175 * (200/175)^2 = 229.
  const struct {
    float hertz;
    Intonation intonation;
    float expected;
  } cases[] = {{175, {.semitones = 5}, 234}, {200, {.lilt = 2}, 229}, {160, {.lilt = 2}, 146}};
  for (const auto& [hertz, intonation, expected] : cases) {
    const Signal voice = Intoned(Vowel(hertz), kUsualHertz, intonation);
    EXPECT_EQ(voice.size(), SamplesIn(1));
    EXPECT_NEAR(RepeatRate(voice, 130, 300), expected, 3);
    EXPECT_NEAR(RepeatRate(voice, 900, 2500), kMouthHertz, 100);
  }
}

}  // namespace
}  // namespace tavi::bake
