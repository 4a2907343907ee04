#pragma once

#include "levelframe/story/level_story.h"

namespace tavi::StoryPage1 {

/// A staged opening story, for a story page that does not tell it in a summary.
class LevelStartStory final : public LevelStory {
 public:
  LevelStartStory() : LevelStory({.pause = 0.2f, .destroysItself = true}) {}
};

}  // namespace tavi::StoryPage1
