/*
 * Decodes the baked sounds and measures them: length, loudness, clipping, clicks at the ends,
 * shrill highs and the balance between voices, effects and music. The manifest says which file
 * belongs to which kind, and All decodes every file of one kind for the tests to go through. Loops
 * are the exception to the rule of quiet ends, and which effects loop is read from the recipes,
 * not from the baked files. The sounds must have been baked before these tests run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sndfile.hh>

#include "bake/bake.h"
#include "bake/core/source.h"
#include "bake/sound/mastering.h"
#include "bake/sound/recipe_reader.h"

namespace tavi::bake {
namespace {

using Kind = Manifest::Sound::Kind;

struct Decoded {
  std::string name;
  float listedSeconds = 0;
  Channels channels;
};

Channels Decode(const fs::path& file) {
  SndfileHandle input(file.string());
  if (input.frames() <= 0) throw std::runtime_error("cannot decode " + file.string());
  Signal interleaved(input.frames() * input.channels());
  input.readf(interleaved.data(), input.frames());
  Channels channels(input.channels());
  // The samples of the channels take turns in the file: with two channels, sample 5 goes to
  // channel 1 as its third.
  for (std::size_t i = 0; i < interleaved.size(); ++i) channels[i % channels.size()].push_back(interleaved[i]);
  return channels;
}

std::vector<Decoded> All(Kind kind) {
  const fs::path assets = TAVI_ASSETS_FOLDER;
  std::vector<Decoded> sounds;
  for (const auto& [name, sound] : ReadManifest(assets).sounds) {
    if (sound.kind == kind) sounds.push_back({name, sound.seconds, Decode(assets / sound.file)});
  }
  // An empty kind is an error, since a loop over nothing would pass, and the callers below take a
  // first and a last entry without asking.
  if (sounds.empty()) throw std::runtime_error("no sounds of this kind are baked");
  return sounds;
}

// Start and End need a signal at least as long as the time asked for; the iterators would leave it
// otherwise.
Signal Start(const Signal& signal, float seconds) { return {signal.begin(), signal.begin() + SamplesIn(seconds)}; }
Signal End(const Signal& signal, float seconds) { return {signal.end() - SamplesIn(seconds), signal.end()}; }

bool HasQuietEnds(const Signal& signal) {
  // The start is judged by its first sample alone and more loosely than the end, where the whole
  // of the last 2 ms must have died away.
  return std::abs(signal.front()) < 0.04f && Peak(End(signal, 0.002f)) < 0.005f;
}

float LargestStep(const Signal& signal) {
  float largest = 0;
  for (std::size_t i = 1; i < signal.size(); ++i) largest = std::max(largest, std::abs(signal[i] - signal[i - 1]));
  return largest;
}

/// The step from the last sample to the first is no more than the wave makes anyway.
bool JoinsItself(const Signal& signal) {
  // The wave's own steps within 10 ms of the join set the measure: where the largest is 0.02, the
  // join may jump by 0.023.
  const float usual = std::max(LargestStep(End(signal, 0.01f)), LargestStep(Start(signal, 0.01f)));
  return std::abs(signal.front() - signal.back()) <= usual + 0.003f;
}

/// The share of the amplitude that lies where it would sting.
float Shrillness(const Signal& signal) {
  // HighPass works in place, so it gets a copy, and the untouched signal stays as the measure to
  // divide by.
  Signal highs = signal;
  HighPass(highs, 8000);
  return Loudness(highs) / Loudness(signal);
}

void ExpectWhole(const Decoded& sound) {
  for (const Signal& channel : sound.channels) {
    EXPECT_NEAR(SecondsOf(channel), sound.listedSeconds, 0.001f);
    EXPECT_GT(Loudness(channel), GainOfDecibels(-36)) << "it is silent";
    EXPECT_LT(Peak(channel), 0.99f) << "it is clipped";
  }
}

/// The effects whose recipes fold them round into loops: only these may end loud.
std::set<std::string> Loops() {
  std::set<std::string> loops;
  for (const Effect& effect : ReadEffects(Content(fs::path(TAVI_SOURCE_FOLDER).parent_path() / "content"))) {
    if (effect.recipe.loop) loops.insert(effect.name);
  }
  return loops;
}

std::vector<float> SortedLoudness(Kind kind) {
  std::vector<float> levels;
  for (const Decoded& sound : All(kind)) levels.push_back(Loudness(sound.channels[0]));
  std::ranges::sort(levels);
  return levels;
}

TEST(BakedSounds, AndPicturesNameTheirSourcesForTheLog) {
  const Manifest manifest = ReadManifest(TAVI_ASSETS_FOLDER);
  for (const auto& [name, sound] : manifest.sounds) EXPECT_TRUE(sound.source.starts_with("content/")) << name;
  for (const auto& [name, image] : manifest.images) EXPECT_TRUE(image.source.starts_with("content/")) << name;
}

TEST(BakedSounds, VoicesAreWholeAndStartPromptly) {
  for (const Decoded& voice : All(Kind::Voice)) {
    SCOPED_TRACE(voice.name);
    ExpectWhole(voice);
    EXPECT_TRUE(HasQuietEnds(voice.channels[0])) << "it clicks";
    EXPECT_GT(Peak(Start(voice.channels[0], 0.25f)), 0.03f);
  }
}

TEST(BakedSounds, EffectsAreWholeAndSoft) {
  const std::set<std::string> loops = Loops();
  for (const Decoded& effect : All(Kind::Effect)) {
    SCOPED_TRACE(effect.name);
    ExpectWhole(effect);
    const Signal& signal = effect.channels[0];
    // A loop may end loud, but then its end has to run on into its start. An effect that is not
    // listed as a loop gets no such way out.
    EXPECT_TRUE(HasQuietEnds(signal) || (loops.contains(effect.name) && JoinsItself(signal))) << "it clicks";
    EXPECT_LT(Shrillness(signal), 0.3f);
  }
}

TEST(BakedSounds, TunesAreLongAndLoopWithoutASeam) {
  for (const Decoded& tune : All(Kind::Music)) {
    SCOPED_TRACE(tune.name);
    ExpectWhole(tune);
    EXPECT_GE(tune.listedSeconds, 30);
    for (const Signal& channel : tune.channels) {
      EXPECT_TRUE(JoinsItself(channel)) << "it clicks where it starts again";
      // JoinsItself alone would accept a tune that fades to nothing at both ends, though the
      // player would hear a gap at every repeat.
      EXPECT_GT(Peak(End(channel, 0.05f)), 0.001f) << "it falls silent before it starts again";
    }
  }
}

TEST(BakedSounds, VoicesSitAboveEffectsAndEffectsAboveMusic) {
  const std::vector<float> effects = SortedLoudness(Kind::Effect);
  // The levels are sorted from quiet to loud, so this is the median, or the upper of the middle
  // two when their number is even. One odd effect hardly moves it, while the comparison with
  // effects.back() holds the loudest one below every voice.
  const float usualEffect = effects[effects.size() / 2];
  const float quietestVoice = SortedLoudness(Kind::Voice).front();
  EXPECT_GT(quietestVoice, effects.back());
  EXPECT_GT(quietestVoice, usualEffect * GainOfDecibels(3));
  EXPECT_GT(usualEffect, SortedLoudness(Kind::Music).back() * GainOfDecibels(3));
}

}  // namespace
}  // namespace tavi::bake
