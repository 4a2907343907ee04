#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "bake/sound/mastering.h"
#include "bake/sound/soundfont.h"

/// How an effect is made. docs/sounds.md explains each field.
namespace tavi::bake {

/// Values that are passed through evenly over a layer's length.
using Glide = std::vector<float>;

struct Wobble {
  float hertz = 0;
  float depth = 0;
};

struct Tone {
  enum class Wave { Sine, Triangle, Square, Saw };
  Glide hertz;
  Wave wave = Wave::Sine;
  Wobble vibrato;
  std::vector<Glide> formants;  ///< The resonances of a mouth, lowest first; none for a plain tone.
};

struct Noise {
  Glide hertz;
  float q = 1;
};

struct Notes {
  Instrument instrument;
  std::vector<std::vector<int>> chords;  ///< MIDI keys; an empty chord is a rest.
  float step = 0;
};

struct Repetition {
  int count = 1;
  float every = 0;
  float climb = 0;
  float decay = 1;
  float vary = 0;
};

struct Layer {
  using Mix = std::vector<Layer>;

  std::variant<Mix, Tone, Noise, Notes> source;
  float pitch = 0;
  std::optional<float> seconds;
  Glide shape;
  Wobble tremolo;
  std::optional<float> lowpass;
  std::optional<float> highpass;
  Repetition repetition;
  float reverb = 0;
  float volume = 1;
  float at = 0;
  std::uint32_t seed = 0;  ///< Of its noise and its scatter.
};

struct Recipe {
  Layer layer;
  float level = 0;
  std::optional<float> loop;
};

/// The finished effect. Throws std::runtime_error when it comes out silent.
Channels Cook(const Recipe& recipe);

}  // namespace tavi::bake
