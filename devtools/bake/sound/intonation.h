#pragma once

#include "bake/sound/signal.h"

namespace tavi::bake {

struct Intonation {
  float semitones = 0;
  float lilt = 1;  ///< Above 1, the tune of a sentence rises and falls further.
  bool operator==(const Intonation&) const = default;
};

/// Gives speech another pitch, and keeps its length and its vowels, which playing it faster would not.
/// The speech must stay within half an octave of `usualHertz`.
Signal Intoned(const Signal& speech, float usualHertz, Intonation intonation);

}  // namespace tavi::bake
