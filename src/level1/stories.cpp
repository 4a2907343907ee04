#include "level1/stories.h"

#include "engine/motion/skeleton.h"
#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"

namespace tavi::Level1 {

TAVI_COMPONENT(LevelStartStory, LevelStoryBase) { TAVI_FIELDS(paopao); }

void LevelStartStory::StartStory() {
  LevelStoryBase::StartStory();
  paopao->node()->SetActive(true);
  StartNextLine();
}

void LevelStartStory::SkipAll() {
  StopSounds();
  LevelStoryBase::SkipAll();
}

void LevelStartStory::OnStoryFinish() {
  StopSounds();
  LevelStoryBase::OnStoryFinish();
  Destroy(node());
}

TAVI_COMPONENT(LevelMidStory, LevelStoryBase) { TAVI_METHODS(StartText); }

void LevelMidStory::StartStory() {
  LevelStoryBase::StartStory();
  StartNextLine();
}

void LevelMidStory::StartText() {
  node()->SetLocalScale(1);
  StartNextLine();
}

void LevelMidStory::Skip() {
  LeaveLine();
  LinesLeft() > 0 ? node()->SetLocalScale(0) : OnStoryFinish();
}

void LevelMidStory::SkipAll() {
  StopSounds();
  LevelStoryBase::SkipAll();
}

void LevelMidStory::OnStoryFinish() {
  StopSounds();
  LevelStoryBase::OnStoryFinish();
  Destroy(node());
}

TAVI_COMPONENT(LevelFinishStory, LevelStoryBase) { TAVI_FIELDS(paopao); }

void LevelFinishStory::StartStory() {
  LevelStoryBase::StartStory();
  paopao->node()->SetActive(true);
  DelayCall(0.2f, [this] { ShowArmature(); });
}

void LevelFinishStory::ShowArmature() {
  mainSkAnimation->SetTimeScale(1);
  StartNextLine();
}

void LevelFinishStory::SkipAll() {
  StopSounds();
  LevelStoryBase::SkipAll();
}

}  // namespace tavi::Level1
