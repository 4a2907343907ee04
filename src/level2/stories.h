#pragma once

#include "levelframe/story/level_story.h"

namespace tavi::Level2 {

/// Tavi wishes she could run, and Wenna's magic gives her legs. A cover hides the change, after the row that leaves 7.
class LevelStartStory final : public LevelStory {
 public:
  LevelStartStory() : LevelStory({.hushOnSkipAll = true, .hushOnFinish = true, .destroysItself = true}) {}

 private:
  void GoOn() override;
  Routine Cover();
  /// Bubbles that stop for a moment.
  void PauseBubbles();
};

/// Told in four passages, between the steps. Each hands the level back with 8, 5, 2 or no lines left, and hides
/// meanwhile with its remaining lines.
class LevelMidStory final : public LevelStory {
 public:
  LevelMidStory() : LevelStory({.hushOnSkipAll = true, .hushOnFinish = true, .destroysItself = true}) {}

  void GoOnPlay() { StartNextLine(); }

 private:
  void GoOn() override;
  void OnStoryFinish() override;
};

/// Wenna swims home in the evening. Its last picture stays while the level is cheered.
class LevelFinishStory final : public LevelStory {
 public:
  LevelFinishStory() : LevelStory({.pause = 0.2f, .runsSkeleton = true, .hushOnSkipAll = true}) {}
};

}  // namespace tavi::Level2
