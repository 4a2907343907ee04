#include "pages/ending/level_start_story.h"

#include "engine/motion/skeleton.h"
#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"

namespace tavi::Level6 {

TAVI_COMPONENT(LevelStartStory, StoryPage1::LevelStartStory) {}

Routine LevelStartStory::StartDialogue() {
  mainSkAnimation->SetTimeScale(1);
  return LevelStoryBase::StartDialogue();
}

void LevelStartStory::SkipAll() {
  AudioManager::Instance()->StopAll();
  LevelStoryBase::SkipAll();
}

void LevelStartStory::OnStoryFinish() {
  AudioManager::Instance()->StopAll();
  StoryPage1::LevelStartStory::OnStoryFinish();
}

}  // namespace tavi::Level6
