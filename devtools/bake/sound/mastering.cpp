/*
 * Brings each kind of sound to its own level. Filters run first, then trimming or folding sets the
 * length, and Levelled comes last, because the earlier steps change the loudness it measures.
 */
#include "bake/sound/mastering.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tavi::bake {
namespace {

/// Praise is often spoken over two effects and a tune. It must stand out from them, and the sum must not clip.
constexpr float kVoiceDecibels = -15;
constexpr float kEffectDecibels = -24;
constexpr float kMusicDecibels = -28;

constexpr float kRumbleHertz = 60;
constexpr float kHarshHertz = 7500;

/// Rounds off peaks, leaving room below full scale for what the encoder adds.
float Limited(float sample) {
  constexpr float kKnee = 0.55f;
  constexpr float kRoom = 0.3f;
  // Samples up to 0.55 pass unchanged. A 1.0 has an excess of 0.45 and comes out near 0.82, and
  // nothing gets beyond 0.85.
  const float excess = std::abs(sample) - kKnee;
  return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

/// A very short sound is left quieter than `decibels` rather than squashed.
Channels Levelled(Channels channels, float decibels) {
  constexpr float kHighestPeakOverLoudness = 5.5f;
  float loudness = 0;
  for (const Signal& channel : channels) {
    // One value for all channels keeps the stereo balance. With a loudness of 0.1 and a peak of
    // 1.1, the peak counts as 0.2, so the gain is halved.
    loudness = std::max({loudness, Loudness(channel), Peak(channel) / kHighestPeakOverLoudness});
  }
  if (loudness < 1e-5f) throw std::runtime_error("the sound is silent");
  const float gain = GainOfDecibels(decibels) / loudness;
  for (Signal& channel : channels) {
    for (float& sample : channel) sample = Limited(sample * gain);
  }
  return channels;
}

std::size_t AudibleEnd(const Signal& signal) {
  const float floor = Peak(signal) * GainOfDecibels(-42);
  // Searched from the back, so quiet gaps inside the sound do not end it. Silence gives 0.
  const auto last = std::find_if(signal.rbegin(), signal.rend(), [&](float s) { return std::abs(s) > floor; });
  return static_cast<std::size_t>(signal.rend() - last);
}

void TrimStart(Signal& signal) {
  const float floor = Peak(signal) * GainOfDecibels(-42);
  const auto first = std::ranges::find_if(signal, [&](float sample) { return std::abs(sample) > floor; });
  // Keeps up to 0.03 seconds before the first audible sample, so a soft onset is not cut off.
  const auto lead = std::min(first - signal.begin(), static_cast<std::ptrdiff_t>(SamplesIn(0.03f)));
  signal.erase(signal.begin(), first - lead);
}

void TrimEndAndFade(Signal& signal) {
  constexpr float kFadeSeconds = 0.04f;
  // The extra length gives the fade a tail to work on, so it does not eat into the audible sound.
  signal.resize(AudibleEnd(signal) + SamplesIn(kFadeSeconds));
  FadeIn(signal, 0.002f);
  FadeOut(signal, kFadeSeconds);
}

void Soften(Signal& effect) {
  effect.resize(effect.size() + SamplesIn(0.05f));  // The filters ring on a little.
  HighPass(effect, kRumbleHertz);
  LowPass(effect, kHarshHertz);
}

}  // namespace

Channels MasterVoice(Signal voice) {
  // Filtered before trimming, or rumble could pass for the start of speech.
  HighPass(voice, kRumbleHertz);
  TrimStart(voice);
  TrimEndAndFade(voice);
  return Levelled({std::move(voice)}, kVoiceDecibels);
}

Channels MasterEffect(Signal effect, float decibels) {
  Soften(effect);
  TrimEndAndFade(effect);
  return Levelled({std::move(effect)}, kEffectDecibels + decibels);
}

Channels MasterLoopingEffect(Signal effect, float decibels, float seconds) {
  Soften(effect);
  // Not trimmed or faded, as the loop must last exactly `seconds` and its end must meet its start.
  return Levelled({Folded(effect, SamplesIn(seconds))}, kEffectDecibels + decibels);
}

Channels MasterTune(Channels tune, float seconds) {
  for (Signal& channel : tune) {
    HighPass(channel, kRumbleHertz / 2);
    LowPass(channel, kHarshHertz);
    // Before folding, so that the tail ends in silence where it is laid over the start.
    FadeOut(channel, 0.5f);
    channel = Folded(channel, SamplesIn(seconds));
  }
  return Levelled(std::move(tune), kMusicDecibels);
}

}  // namespace tavi::bake
