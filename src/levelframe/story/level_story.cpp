#include "levelframe/story/level_story.h"

#include "engine/motion/skeleton.h"
#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"

namespace tavi {

TAVI_COMPONENT(LevelStory, LevelStoryBase) {
  TAVI_FIELDS(manner);
  TAVI_METHODS(StartText);
}

void LevelStory::StartStory() {
  LevelStoryBase::StartStory();
  if (manner.pause > 0) {
    DelayCall(manner.pause, [this] { StartAnimation(); });
  } else {
    StartAnimation();
  }
}

Routine LevelStory::StartDialogue() {
  if (manner.runsSkeleton && mainSkAnimation) mainSkAnimation->SetTimeScale(1);
  return LevelStoryBase::StartDialogue();
}

void LevelStory::Skip() {
  HushIf(manner.hushOnSkip);
  LevelStoryBase::Skip();
}

void LevelStory::SkipAll() {
  HushIf(manner.hushOnSkipAll);
  LevelStoryBase::SkipAll();
}

void LevelStory::OnStoryFinish() {
  HushIf(manner.hushOnFinish);
  LevelStoryBase::OnStoryFinish();
  if (manner.destroysItself) Destroy(node());
}

void LevelStory::Rest() {
  if (manner.hidesWhileResting) node()->SetLocalScale(0);
}

void LevelStory::Resume() {
  node()->SetLocalScale(1);
  StartNextLine();
}

void LevelStory::HushIf(bool wanted) const {
  // A timed skip may come after the end, when the sounds are no longer the story's.
  if (wanted && !IsFinished()) StopSounds();
}

}  // namespace tavi
