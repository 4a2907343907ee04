#pragma once

#include "engine/motion/particle_system.h"
#include "levelframe/story/level_story_base.h"

namespace tavi::Level1 {

/// The bubble comes to the lighthouse. It is told once, and then destroys itself.
class LevelStartStory final : public LevelStoryBase {
 public:
  void StartStory() override;
  void SkipAll() override;

  Ref<ParticleSystem> paopao;  ///< Bubbles, inactive until the story starts.

 private:
  void OnStoryFinish() override;
};

/// Tells one line at a time, and hides in between. After its last line it destroys itself.
class LevelMidStory final : public LevelStoryBase {
 public:
  void StartStory() override;
  /// Comes back with the next line.
  void StartText();
  void Skip() override;
  void SkipAll() override;

 private:
  void OnStoryFinish() override;
};

/// Tavi stays. Its last picture remains while the level is cheered.
class LevelFinishStory final : public LevelStoryBase {
 public:
  void StartStory() override;
  void SkipAll() override;

  Ref<ParticleSystem> paopao;

 private:
  void ShowArmature();
};

}  // namespace tavi::Level1
