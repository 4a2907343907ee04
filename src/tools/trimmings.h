#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/motion/particle_system.h"
#include "engine/scene/node.h"

/// A tool's tips, particles and sounds are all optional. These do nothing for one that is not set.
namespace tavi::Trimmings {

void Show(Ref<Node> node, bool shown);
void Show(const std::vector<Ref<Node>>& nodes, bool shown);
void Run(Ref<ParticleSystem> particles, bool running);

template <class T>
void Enable(const std::vector<Ref<T>>& components, bool enabled) {
  for (const Ref<T> component : std::vector(components)) {
    if (component) component->SetEnabled(enabled);
  }
}

// A clip wins over a path. The two kinds of music give their key, or "".

void PlayEffect(const std::string& path, const AudioClip& clip = {});
std::string PlayOnce(const std::string& path, const AudioClip& clip = {});
std::string PlayLoop(const std::string& path, const AudioClip& clip = {});
/// Safe in a component's last steps.
void StopMusic(const std::string& path);

}  // namespace tavi::Trimmings
