#pragma once

#include "levelframe/story/level_story_base.h"

namespace tavi {

/// How a story begins, and what it leaves behind. To hush is to stop every sound but the background music.
struct StoryManner {
  float pause = 0;            ///< Seconds from StartStory to the first line.
  bool runsSkeleton = false;  ///< Each line gives the main skeleton time scale 1, as scenes hold it at 0.
  bool hushOnSkip = false;
  bool hushOnSkipAll = false;
  bool hushOnFinish = false;
  bool destroysItself = false;  ///< After OnStoryEnd.
};

/// A story that starts its own first line and tidies up after itself. The game's stories differ mostly in manner:
///
///     LevelFinishStory() : LevelStory({.pause = 0.2f, .runsSkeleton = true, .hushOnSkipAll = true}) {}
///
/// One that is told in passages overrides GoOn.
class LevelStory : public LevelStoryBase {
 public:
  void StartStory() override;
  Routine StartDialogue() override;
  void Skip() override;
  void SkipAll() override;

  /// Both play the next line at once.
  void StartAnimation() { StartNextLine(); }
  void ShowArmature() { StartNextLine(); }

 protected:
  explicit LevelStory(StoryManner manner) : manner_(manner) {}

  void OnStoryFinish() override;

 private:
  void HushIf(bool wanted) const;

  StoryManner manner_;
};

}  // namespace tavi
