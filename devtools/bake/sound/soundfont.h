#pragma once

#include <optional>
#include <string_view>

#include "bake/sound/mastering.h"
#include "bake/sound/midi.h"

/// Sampled instruments. Only the samples that are played are loaded, so each call is cheap, and calls may run side by
/// side. They throw std::runtime_error when the soundfonts are not installed.
namespace tavi::bake {

struct Instrument {
  int bank = 0;
  int program = 0;
};

/// By its name in docs/sounds.md, or by its General MIDI number.
std::optional<Instrument> FindInstrument(std::string_view name);

/// Plays the score's notes dry, and lets them ring out.
Signal PlayInstrument(Instrument instrument, const Score& score);

/// Plays the score with its own General MIDI programs, in stereo and in a hall, and lets it ring out.
Channels PlayEnsemble(const Score& score);

}  // namespace tavi::bake
