/*
 * Drives a tool's optional extras and passes over null nodes, null particles and empty paths, so
 * callers need no checks of their own. For sounds and music, a clip that is set is played and the
 * path ignored.
 */
#include "tools/trimmings.h"

#include "frame/audio/audio_manager.h"

namespace tavi::Trimmings {
namespace {

std::string PlayMusic(const std::string& path, const AudioClip& clip, bool loop) {
  if (clip) return AudioManager::Instance()->PlayMusic(clip, 1, loop);
  return path.empty() ? "" : AudioManager::Instance()->PlayMusic(path, 1, loop);
}

}  // namespace

void Show(Ref<Node> node, bool shown) {
  if (node) node->SetActive(shown);
}

void Show(const std::vector<Ref<Node>>& nodes, bool shown) {
  // Walks a copy, so the loop stays valid even if a SetActive call leads to a change in the
  // caller's vector.
  for (const Ref<Node> node : std::vector(nodes)) Show(node, shown);
}

void Run(Ref<ParticleSystem> particles, bool running) {
  if (particles) running ? particles->Play() : particles->Stop();
}

void PlayEffect(const std::string& path, const AudioClip& clip) {
  if (clip) {
    AudioManager::Instance()->PlaySoundEffect(clip);
  } else if (!path.empty()) {
    PlaySound(path);
  }
}

std::string PlayOnce(const std::string& path, const AudioClip& clip) { return PlayMusic(path, clip, false); }

std::string PlayLoop(const std::string& path, const AudioClip& clip) { return PlayMusic(path, clip, true); }

void StopMusic(const std::string& path) {
  // Existing() can give null, and then there is no music to stop.
  if (const Ref<AudioManager> audio = AudioManager::Existing(); audio && !path.empty()) audio->StopMusicByPath(path);
}

}  // namespace tavi::Trimmings
