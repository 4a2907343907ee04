/*
 * Ties the telling of two stories to the number of lines left. The start story adds a cover and a
 * bubble pause at fixed counts, and the middle story calls the level's view at its stops. The
 * counts are tied to the script, so adding or removing lines shifts them.
 */
#include "level2/stories.h"

#include "engine/core/log.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/particle_system.h"
#include "engine/scene/describe.h"
#include "level2/level_page_manager.h"

namespace tavi::Level2 {
namespace {

constexpr int kCoverAt = 7;
constexpr int kBubblesPauseAt = 14;
constexpr float kBubblesPause = 6;

Ref<GameViewController> View() { return LevelPageManager::Instance->gameViewController; }

}  // namespace

TAVI_COMPONENT(LevelStartStory, LevelStoryBase) {}

void LevelStartStory::GoOn() {
  // Cover starts the next line itself, so the usual GoOn is skipped here.
  if (LinesLeft() == kCoverAt) {
    Start(Cover());
    return;
  }
  if (LinesLeft() == kBubblesPauseAt) PauseBubbles();
  LevelStory::GoOn();
}

// The cover comes down over the magic, and lifts on the next row.
Routine LevelStartStory::Cover() {
  const Ref<SpriteRenderer> cover = node()->Find("0")->Get<SpriteRenderer>();
  co_await Fade(cover, 1, 0.5f);
  // Started under the full cover, which then lifts without being waited for.
  StartNextLine();
  Fade(cover, 0, 1.2f).SetDelay(0.3f);
}

void LevelStartStory::PauseBubbles() {
  const Ref<ParticleSystem> bubbles = InChildren<ParticleSystem>();
  if (!bubbles) return;
  bubbles->Stop();
  bubbles->Clear();
  DelayCall(kBubblesPause, [bubbles] {
    // The bubbles may be gone after six seconds.
    if (bubbles) bubbles->Play();
  });
}

TAVI_COMPONENT(LevelMidStory, LevelStoryBase) { TAVI_METHODS(GoOnPlay); }

void LevelMidStory::GoOn() {
  const int left = LinesLeft();
  if (left == 0) {
    View()->EndOfTool4();
    OnStoryFinish();
    return;
  }
  Log::Info("lines left: " + std::to_string(left));
  // At a stop no line is started; GoOnPlay does that later.
  switch (left) {
    case 8:
      View()->OnEndEat();
      break;
    case 5:
      View()->EndOfTool2();
      break;
    case 2:
      View()->EndOfTool3();
      break;
    default:
      StartNextLine();
  }
}

void LevelMidStory::OnStoryFinish() {
  if (!IsFinished()) LevelView::ShowFirstBar();
  LevelStory::OnStoryFinish();
}

TAVI_COMPONENT(LevelFinishStory, LevelStoryBase) {}

}  // namespace tavi::Level2
