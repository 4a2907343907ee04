/*
 * Adds to the base story what its scene data asks for: a pause before the first line, hushing,
 * hiding between passages, and pictures that cover a change of row. StartStory, Resume and Cover
 * all lead to StartNextLine, which plays the next line in the queue.
 */
#include "levelframe/story/level_story.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"

namespace tavi {

TAVI_COMPONENT(LevelStory, LevelStoryBase) {
  TAVI_FIELDS(manner, covers);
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

void LevelStory::GoOn() {
  for (const StoryCover& cover : covers) {
    // With no lines left there is nothing to cover, and the base ends the story.
    if (cover.afterRow != Row() || !cover.picture || LinesLeft() == 0) continue;
    Start(Cover(cover));
    return;
  }
  LevelStoryBase::GoOn();
}

Routine LevelStory::Cover(StoryCover cover) {
  // Waits until the picture is fully in, so the next row's characters change behind it.
  co_await Fade(cover.picture, 1, cover.in);
  StartNextLine();
  Fade(cover.picture, 0, cover.out).SetDelay(cover.stays);
}

void LevelStory::OnStoryFinish() {
  // Must come before the base call, which marks the story finished; HushIf does nothing after
  // that.
  HushIf(manner.hushOnFinish);
  LevelStoryBase::OnStoryFinish();
  if (manner.destroysItself) Destroy(node());
}

void LevelStory::Rest() {
  if (manner.hidesWhileResting) node()->SetLocalScale(0);
}

void LevelStory::Resume() {
  if (manner.hidesWhileResting) node()->SetLocalScale(1);
  StartNextLine();
}

void LevelStory::HushIf(bool wanted) const {
  // A timed skip may come after the end, when the sounds are no longer the story's.
  if (wanted && !IsFinished()) StopSounds();
}

}  // namespace tavi
