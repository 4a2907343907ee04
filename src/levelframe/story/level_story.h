#pragma once

#include "engine/scene/record.h"
#include "levelframe/story/level_story_base.h"

namespace tavi {

class SpriteRenderer;

/// How a story begins, and what it leaves behind. To hush is to stop every sound but the background music.
struct StoryManner {
  float pause = 0;            ///< Seconds from StartStory to the first line.
  bool runsSkeleton = false;  ///< Each line gives the main skeleton time scale 1, as scenes hold it at 0.
  bool hushOnSkip = false;
  bool hushOnSkipAll = false;
  bool hushOnFinish = false;
  bool destroysItself = false;     ///< After OnStoryEnd.
  bool hidesWhileResting = false;  ///< Scale 0 between passages.

  TAVI_RECORD(pause, runsSkeleton, hushOnSkip, hushOnSkipAll, hushOnFinish, destroysItself, hidesWhileResting)
};

/// A picture over the change from one row to the next: as the child moves on from `afterRow`, it fades in, the next
/// row begins under it, and it fades out.
struct StoryCover {
  int afterRow = 1;
  Ref<SpriteRenderer> picture;
  float in = 0.5f;
  float stays = 0.3f;  ///< Seconds before it fades out.
  float out = 1.2f;

  TAVI_RECORD(afterRow, picture, in, stays, out)
};

/// A story that starts its own first line and tidies up after itself. A level's stories differ in their scene data:
/// their manner, their cues, and the rows of their table that end passages.
///
///     LevelStory: {dialogueCsv: level1/stories/finish, manner: {pause: 0.2, runsSkeleton: true}, cues: […]}
class LevelStory : public LevelStoryBase {
 public:
  LevelStory() = default;

  void StartStory() override;
  Routine StartDialogue() override;
  void Skip() override;
  void SkipAll() override;
  /// Goes on after a rest, with the next line.
  void StartText() { Resume(); }

  /// Both play the next line at once.
  void StartAnimation() { StartNextLine(); }
  void ShowArmature() { StartNextLine(); }

  StoryManner manner;
  std::vector<StoryCover> covers;

 protected:
  explicit LevelStory(StoryManner given) : manner(given) {}

  void GoOn() override;
  void OnStoryFinish() override;
  void Rest() override;
  void Resume() override;

 private:
  void HushIf(bool wanted) const;
  Routine Cover(StoryCover cover);
};

}  // namespace tavi
