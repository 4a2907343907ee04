#pragma once

#include "levelframe/story/story_page_story.h"

namespace tavi::Level6 {

/// The closing story. It leaves no sound behind but the background music.
class LevelStartStory final : public StoryPage1::LevelStartStory {
 public:
  Routine StartDialogue() override;
  void SkipAll() override;

 private:
  void OnStoryFinish() override;
};

}  // namespace tavi::Level6
