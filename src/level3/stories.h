#pragma once

#include "levelframe/story/level_story.h"

namespace tavi::Level3 {

/// Corin and Tavi find the chained shell, and hear Wenna inside.
class LevelStartStory final : public LevelStory {
 public:
  LevelStartStory() : LevelStory({.pause = 0.2f, .hushOnFinish = true, .destroysItself = true}) {}
};

/// Told in three passages, between which it rests at scale 0 with its lines kept. It hands back to the level when the
/// next button is pressed with 3, 1 or no lines left.
class LevelMidStory final : public LevelStory {
 public:
  LevelMidStory() : LevelStory({.hushOnSkipAll = true, .hushOnFinish = true, .destroysItself = true}) {}

  /// The next passage.
  void GoOnPlay();

 private:
  void GoOn() override;
  void OnStoryFinish() override;
};

/// Wenna tells Tavi about her mother.
class LevelFinishStory final : public LevelStory {
 public:
  LevelFinishStory() : LevelStory({.pause = 0.2f, .hushOnFinish = true}) {}

 private:
  void GoOn() override;
};

}  // namespace tavi::Level3
