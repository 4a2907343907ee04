#pragma once

#include "levelframe/story/level_story.h"

namespace tavi::Level5 {

/// Wenna tells what will wake the mirror.
class LevelStartStory final : public LevelStory {
 public:
  LevelStartStory()
      : LevelStory({.pause = 0.2f, .hushOnSkipAll = true, .hushOnFinish = true, .destroysItself = true}) {}
};

/// The last pearl is in, and the glass cracks with light. Its last picture stays until the level is cheered.
class LevelFinishStory final : public LevelStory {
 public:
  LevelFinishStory() : LevelStory({.pause = 0.2f, .hushOnSkip = true}) {}
};

}  // namespace tavi::Level5
