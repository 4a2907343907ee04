#pragma once

#include "engine/motion/particle_system.h"
#include "levelframe/story/level_story.h"

namespace tavi::Level4 {

/// Down into the Dark Deep, to look for the Tide Mirror.
class LevelStartStory final : public LevelStory {
 public:
  LevelStartStory() : LevelStory({.pause = 0.2f, .hushOnSkip = true, .hushOnSkipAll = true, .destroysItself = true}) {}

  Ref<ParticleSystem> paopao;  ///< Bubbles that rise while it is told.
};

/// Told in four passages, one after each of the first four steps. The last line of a passage hands the screen back,
/// and the next press closes that step.
class LevelMidStory final : public LevelStory {
 public:
  LevelMidStory() : LevelStory({.hushOnSkipAll = true, .hushOnFinish = true, .destroysItself = true}) {}

  /// The next passage: its first line at once, and the story in sight a moment later.
  void GoOnStory();

  /// Where the passages end, in lines left.
  static constexpr int kAfterCoral = 9, kAfterFire = 5, kAfterHunt = 3;

 private:
  void GoOn() override;
};

/// The magic pot shows the way, and the Tide Mirror comes up from the trench. Its last picture stays.
class LevelFinishStory final : public LevelStory {
 public:
  LevelFinishStory() : LevelStory({.pause = 0.2f}) {}
};

}  // namespace tavi::Level4
