#pragma once

#include "engine/motion/particle_system.h"
#include "levelframe/story/level_story.h"

namespace tavi::Level1 {

/// The bubble comes to the lighthouse.
class LevelStartStory final : public LevelStory {
 public:
  LevelStartStory() : LevelStory({.hushOnSkipAll = true, .hushOnFinish = true, .destroysItself = true}) {}

  void StartStory() override;

  Ref<ParticleSystem> paopao;  ///< Bubbles, inactive until the story starts.
};

/// Tells one line at a time, and hides in between.
class LevelMidStory final : public LevelStory {
 public:
  LevelMidStory() : LevelStory({.hushOnSkipAll = true, .hushOnFinish = true, .destroysItself = true}) {}

  /// Comes back with the next line.
  void StartText();

 private:
  void GoOn() override;
};

/// Tavi stays. Its last picture remains while the level is cheered.
class LevelFinishStory final : public LevelStory {
 public:
  LevelFinishStory() : LevelStory({.pause = 0.2f, .runsSkeleton = true, .hushOnSkipAll = true}) {}

  void StartStory() override;

  Ref<ParticleSystem> paopao;
};

}  // namespace tavi::Level1
