#include "levelframe/story/level_story.h"

#include "engine/motion/skeleton.h"
#include "frame/audio/audio_manager.h"

namespace tavi {

void LevelStory::StartStory() {
  LevelStoryBase::StartStory();
  if (manner_.pause > 0) {
    DelayCall(manner_.pause, [this] { StartAnimation(); });
  } else {
    StartAnimation();
  }
}

Routine LevelStory::StartDialogue() {
  if (manner_.runsSkeleton && mainSkAnimation) mainSkAnimation->SetTimeScale(1);
  return LevelStoryBase::StartDialogue();
}

void LevelStory::Skip() {
  HushIf(manner_.hushOnSkip);
  LevelStoryBase::Skip();
}

void LevelStory::SkipAll() {
  HushIf(manner_.hushOnSkipAll);
  LevelStoryBase::SkipAll();
}

void LevelStory::OnStoryFinish() {
  HushIf(manner_.hushOnFinish);
  LevelStoryBase::OnStoryFinish();
  if (manner_.destroysItself) Destroy(node());
}

void LevelStory::HushIf(bool wanted) const {
  // A timed skip may come after the end, when the sounds are no longer the story's.
  if (wanted && !IsFinished()) StopSounds();
}

}  // namespace tavi
