#pragma once

#include <vector>

#include "bake/sound/signal.h"

/// The last step of every sound: it sets the one loudness of its kind, and leaves no edge that could click.
/// All of these throw std::runtime_error for a silent sound.
namespace tavi::bake {

/// One signal for mono, two of equal length for stereo.
using Channels = std::vector<Signal>;

Channels MasterVoice(Signal voice);
/// `decibels` counts from the usual level of effects.
Channels MasterEffect(Signal effect, float decibels);
Channels MasterLoopingEffect(Signal effect, float decibels, float seconds);
/// What rings on after `seconds` is folded into the start.
Channels MasterTune(Channels tune, float seconds);

}  // namespace tavi::bake
