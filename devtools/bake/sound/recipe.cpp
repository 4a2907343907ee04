/*
 * Turns a recipe into finished audio by rendering its tree of layers. Render works on one layer:
 * it picks the RenderSource overload for the layer's source, levels the result, shifts its pitch,
 * then shapes, filters, repeats and reverberates it, in that order. A mix renders its parts
 * through the same function, so layers nest as deep as the recipe does. One random generator,
 * seeded from the layer, serves the source and then its repeats, so an added draw shifts the
 * scatter of everything after it. Cook places the outermost layer and hands it to mastering.
 */
#include "bake/sound/recipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <tuple>

namespace tavi::bake {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSynthesisSeconds = 0.3f;
constexpr float kNoteSeconds = 0.4f;

/// From -1 to 1. The standard distributions are not used because they differ between libraries.
float Scatter(std::mt19937& random) { return static_cast<float>(random() >> 8) / (1 << 23) - 1; }

// Runs from 0 to just below 1: four samples give 0, 0.25, 0.5 and 0.75, so a glide nears its last
// point without landing on it.
float Progress(std::size_t index, const Signal& signal) {
  return static_cast<float>(index) / static_cast<float>(signal.size());
}

float Swing(Wobble wobble, std::size_t index) {
  return std::sin(kTurn * wobble.hertz * static_cast<float>(index) / kSampleRate);
}

/// Summed from harmonics, which keeps it mellow and free of aliasing.
float WaveAt(Tone::Wave wave, float phase, float hertz) {
  if (wave == Tone::Wave::Sine) return std::sin(kTurn * phase);
  constexpr float kTopHertz = 6000;
  const int stride = wave == Tone::Wave::Saw ? 1 : 2;
  float sum = 0;
  for (int number = 1; static_cast<float>(number) * hertz < kTopHertz; number += stride) {
    const auto harmonic = static_cast<float>(number);
    const float strength = wave == Tone::Wave::Triangle ? 1 / (harmonic * harmonic) : 1 / harmonic;
    // The middle factor falls to 0 at the top, so a harmonic that a rising glide pushes past the
    // limit fades out and doesn't click off. At 1000 Hz a saw sums harmonics 1 to 5.
    sum += strength * (1 - harmonic * hertz / kTopHertz) * std::sin(kTurn * phase * harmonic);
  }
  return sum;
}

Signal BandPassed(Signal signal, const Glide& hertz, float q) {
  Filter filter;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    filter.Tune(Along(hertz, Progress(i, signal)), q);
    signal[i] = filter.Step(signal[i]).band;
  }
  return signal;
}

Signal WhiteNoise(std::size_t length, std::mt19937& random) {
  Signal noise(length);
  for (float& sample : noise) sample = Scatter(random);
  return noise;
}

Signal ThroughMouth(Signal throat, const std::vector<Glide>& formants, std::mt19937& random) {
  constexpr float kBreath = 0.12f;
  MixInto(throat, WhiteNoise(throat.size(), random), 0, kBreath);
  Signal voice;
  MixInto(voice, throat, 0, 0.1f);
  for (const Glide& formant : formants) MixInto(voice, BandPassed(throat, formant, 5));
  LowPass(voice, 4000);
  return voice;
}

Signal Render(const Layer& layer);

Signal RenderSource(const Tone& tone, const Layer& layer, std::mt19937& random) {
  const bool isVoice = !tone.formants.empty();
  // Render later plays this back faster or slower by the same ratio. At a pitch of 12, 0.3 s is
  // made as 0.6 s, and the doubled speed brings it back to 0.3 s.
  Signal signal(SamplesIn(layer.seconds.value_or(kSynthesisSeconds) * RatioOfSemitones(layer.pitch)));
  float phase = 0;
  float waver = 0;  // No throat holds a pitch exactly.
  for (std::size_t i = 0; i < signal.size(); ++i) {
    if (isVoice) waver = 0.998f * waver + 0.02f * Scatter(random);
    const float bend = tone.vibrato.depth * Swing(tone.vibrato, i) + waver;
    const float hertz = Along(tone.hertz, Progress(i, signal)) * RatioOfSemitones(bend);
    signal[i] = WaveAt(isVoice ? Tone::Wave::Saw : tone.wave, phase, hertz);
    // Adding up the phase keeps the wave unbroken while the pitch moves. Dropping whole turns
    // keeps the float precise and doesn't disturb the harmonics, which are whole multiples.
    phase = std::fmod(phase + hertz / kSampleRate, 1.0f);
  }
  return isVoice ? ThroughMouth(std::move(signal), tone.formants, random) : signal;
}

Signal RenderSource(const Noise& noise, const Layer& layer, std::mt19937& random) {
  const float seconds = layer.seconds.value_or(kSynthesisSeconds) * RatioOfSemitones(layer.pitch);
  // One pass alone would leave a hiss far above the band.
  return BandPassed(BandPassed(WhiteNoise(SamplesIn(seconds), random), noise.hertz, noise.q), noise.hertz, noise.q);
}

Signal RenderSource(const Notes& notes, const Layer& layer, std::mt19937&) {
  constexpr int kVelocity = 90;
  const float held = layer.seconds.value_or(kNoteSeconds) * RatioOfSemitones(layer.pitch);
  Score score;
  float start = 0;
  for (const std::vector<int>& chord : notes.chords) {
    for (const int key : chord) {
      score.events.push_back({.seconds = start, .type = MidiEvent::Type::NoteOn, .number = key, .value = kVelocity});
      score.events.push_back({.seconds = start + held, .type = MidiEvent::Type::NoteOff, .number = key});
    }
    score.seconds = start + held;
    start += notes.step;
  }
  // At equal times NoteOff (8) sorts before NoteOn (9), so a key struck again at the moment it
  // ends is released first and not cut off.
  std::ranges::sort(score.events, {}, [](const MidiEvent& e) { return std::tuple(e.seconds, e.type, e.number); });
  Signal signal = PlayInstrument(notes.instrument, score);
  if (!layer.shape.empty()) signal.resize(SamplesIn(score.seconds));
  return signal;
}

Signal RenderSource(const Layer::Mix& layers, const Layer& layer, std::mt19937&) {
  Signal mix;
  for (const Layer& part : layers) MixInto(mix, Render(part), SamplesIn(part.at), part.volume);
  // Cuts the mix or pads it with silence. Without `seconds` it is as long as its parts need, and a
  // pitch of 12 then halves that length.
  if (layer.seconds) mix.resize(SamplesIn(*layer.seconds * RatioOfSemitones(layer.pitch)));
  return mix;
}

void ApplyEnvelope(Signal& signal, const Layer& layer) {
  for (std::size_t i = 0; i < signal.size(); ++i) {
    if (!layer.shape.empty()) signal[i] *= Along(layer.shape, Progress(i, signal));
    if (layer.tremolo.depth > 0) signal[i] *= 1 - layer.tremolo.depth * (0.5f - 0.5f * Swing(layer.tremolo, i));
  }
  FadeIn(signal, 0.002f);
  FadeOut(signal, std::min(0.03f, SecondsOf(signal) / 4));
}

Signal Repeated(const Signal& once, const Repetition& repetition, std::mt19937& random) {
  constexpr float kWidestScatterSemitones = 8;
  Signal all;
  for (int index = 0; index < repetition.count; ++index) {
    const auto count = static_cast<float>(index);
    // Clamped because a negative time can't become an unsigned sample count, and the first copy
    // can be scattered below 0.
    const float start = repetition.every * std::max(0.0f, count + 0.7f * repetition.vary * Scatter(random));
    const float semitones = repetition.climb * count + kWidestScatterSemitones * repetition.vary * Scatter(random);
    const float gain = std::pow(repetition.decay, count) * (1 - 0.9f * repetition.vary * std::abs(Scatter(random)));
    MixInto(all, Resampled(once, RatioOfSemitones(semitones)), SamplesIn(start), gain);
  }
  return all;
}

/// Without its `volume` and `at`, which are its place in a mix.
Signal Render(const Layer& layer) {
  std::mt19937 random(layer.seed);
  Signal signal = std::visit([&](const auto& source) { return RenderSource(source, layer, random); }, layer.source);
  // Levelled before the envelope, so that `shape` and `volume` act alike on loud and quiet
  // sources. Silence is left alone, as it has no peak to divide by.
  if (const float peak = Peak(signal); peak > 0) Amplify(signal, 1 / peak);
  signal = Resampled(signal, RatioOfSemitones(layer.pitch));
  ApplyEnvelope(signal, layer);
  if (layer.lowpass) LowPass(signal, *layer.lowpass);
  if (layer.highpass) HighPass(signal, *layer.highpass);
  // The filters ran after the envelope's fade and can leave the end above zero, which would click,
  // here and in each repeat.
  FadeOut(signal, 0.002f);
  if (layer.repetition.count > 1) signal = Repeated(signal, layer.repetition, random);
  if (layer.reverb > 0) AddReverb(signal, layer.reverb);
  return signal;
}

}  // namespace

Channels Cook(const Recipe& recipe) {
  Signal effect;
  MixInto(effect, Render(recipe.layer), SamplesIn(recipe.layer.at));
  if (recipe.loop) return MasterLoopingEffect(std::move(effect), recipe.level, *recipe.loop);
  return MasterEffect(std::move(effect), recipe.level);
}

}  // namespace tavi::bake
