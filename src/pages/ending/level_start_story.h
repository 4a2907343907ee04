#pragma once

#include "levelframe/story/level_story.h"

namespace tavi::Level6 {

/// The closing story. It leaves no sound behind but the background music.
class LevelStartStory final : public LevelStory {
 public:
  LevelStartStory()
      : LevelStory({.pause = 0.2f,
                    .runsSkeleton = true,
                    .hushOnSkipAll = true,
                    .hushOnFinish = true,
                    .destroysItself = true}) {}
};

}  // namespace tavi::Level6
