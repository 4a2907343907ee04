#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/sound/intonation.h"
#include "bake/sound/signal.h"

/// The only code that knows how a sentence becomes speech. To change synthesisers, replace synthesiser.cpp and raise
/// the version of the voices' cache key.
namespace tavi::bake {

struct Timbre {
  enum class Voice { Female, Male };
  Voice voice = Voice::Female;
  Intonation intonation;
  float throat = 0;  ///< Semitones, on top of the intonation's. Higher sounds smaller, and soon blurs the vowels.
  float pace = 1;    ///< Above 1 is quicker.
};

/// Lower-case words, each with its CMU phones.
using Pronunciations = std::map<std::string, std::string>;

struct Utterance {
  Timbre timbre;
  std::string sentence;
  Pronunciations pronunciations;
};

/// Starting takes as long as several sentences do, so pass many at once. Throws std::runtime_error.
std::vector<Signal> Synthesise(const std::vector<Utterance>& utterances);

}  // namespace tavi::bake
