#pragma once

#include "levelframe/story/level_story_base.h"

namespace tavi::StoryPage1 {

/// The plainest story: it begins a moment after it is started, and destroys itself at its end.
class LevelStartStory : public LevelStoryBase {
 public:
  void StartStory() override;
  /// Plays the next line without that wait.
  void ShowArmature() { StartNextLine(); }

 protected:
  void OnStoryFinish() override;
};

}  // namespace tavi::StoryPage1
