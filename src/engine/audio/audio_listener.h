#pragma once

/// The volume of everything, from 0 to 1. Sources run the same whatever it is.
namespace tavi::AudioListener {

float Volume();
void SetVolume(float volume);

}  // namespace tavi::AudioListener
