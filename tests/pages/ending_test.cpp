/*
 * Plays the ending that follows the sixth level, from the story through the summary to the map,
 * and checks the progress recorded on arrival. The fixture stores the progress before it opens the
 * scene, and its helpers read the stage's animation to tell how far the story has come. One test
 * taps its way through, one skips both parts, and one brings in the home button and the magic
 * particles directly.
 */
#include "engine/input/input.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/skeleton.h"
#include "levelframe/story/level_story_base.h"
#include "pages/ending/finish_game_view_controller.h"
#include "pages/ending/finish_ui_controller.h"
#include "pages/page_test.h"

namespace tavi {
namespace {

class EndingTest : public PageTest {
 protected:
  EndingTest() {
    StoreProgress(6, 6);
    StartIn("Level6");
  }

  // Gives an empty string once the Stage node is gone, which the play-through test takes as the
  // end of the story.
  static std::string Playing() { return Node::FindByName("Stage") ? On<Skeleton>("Stage")->CurrentAnimation() : ""; }

  /// Taps the next button's place twice a second, as an eager child does.
  bool TapOnUntil(const std::function<bool()>& done) {
    // At most 300 taps half a second apart, so a story that hangs fails after 150 seconds.
    for (int taps = 0; taps < 300; ++taps) {
      Tap(Named("Next"));
      if (RunUntil(done, 0.5f)) return true;
    }
    return false;
  }

  void ExpectCompletion() {
    ASSERT_TRUE(Reaches("MapPage", 60));
    EXPECT_EQ(UnlockManager::instance().GetLvCompleteCount(), 1);
    EXPECT_EQ(UnlockManager::instance().GetUnlockMapLevel(), 6);
  }
};

TEST_F(EndingTest, TheStoryAndTheSummaryPlayThroughToTheMap) {
  ASSERT_TRUE(TapOnUntil([] { return Playing() == "lv6_249"; }));
  // The steam is timed from the start of this animation: silent at 1.9 s, heard once by 2.9 s, and
  // the next animation runs by 3.2 s with no tap between.
  RunFor(1.9f);
  EXPECT_EQ(TimesPlayed("Tool/magic_steam"), 0);
  RunFor(1);
  EXPECT_EQ(TimesPlayed("Tool/magic_steam"), 1);
  EXPECT_EQ(Playing(), "lv6_249");
  RunFor(0.3f);
  EXPECT_EQ(Playing(), "5") << "the mist goes on by itself";

  ASSERT_TRUE(TapOnUntil([] { return Playing().empty(); }));
  const auto isLine = [](const std::string& sound) { return sound.starts_with("Vo/pages/ending/story"); };
  EXPECT_EQ(std::ranges::count_if(SoundsPlayed(), isLine), 11);
  ExpectCompletion();
  EXPECT_EQ(TimesPlayed("Vo/ending5"), 1);
}

TEST_F(EndingTest, SkippingBothCompletesTheLevelAllTheSame) {
  RunFor(2);
  On<LevelStoryBase>("Story")->SkipAll();
  RunFor(6.5f);
  Tap(Named("SkipNextBtn"));
  ExpectCompletion();
  // The second summary line was never reached, yet the level counts as completed.
  EXPECT_EQ(TimesPlayed("Vo/ending2"), 0);
}

TEST_F(EndingTest, ItsHomeButtonAndItsMagicComeOnRequest) {
  RunFor(2);
  // The button waits off screen until the ShowUI routine is started.
  EXPECT_FALSE(Input::IsOnScreen(PointOf(Named("HomeBtn"))));
  const Ref<FinishUIController> ui = On<FinishUIController>("Canvas");
  ui->Start(ui->ShowUI(0));
  FinishGameViewController::ShowMagicParticle();
  EXPECT_TRUE(On<ParticleSystem>("MagicParticle")->IsPlaying());
  RunFor(1);
  Tap(Named("HomeBtn"));
  EXPECT_TRUE(Reaches("HomePage"));
}

}  // namespace
}  // namespace tavi
