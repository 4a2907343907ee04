/*
 * Plays one source over fixed steps, 60 to a second, and reads back how long it counts as playing
 * and which clips are listed as played. The one-second clip lasts 60 steps, and the step counts
 * below are what remains of it. Each test starts with a new source.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "support/game_test.h"

namespace tavi {
namespace {

using Names = std::vector<std::string>;

class AudioSourceTest : public GameTest {
 protected:
  AudioSourceTest() {
    DefineSound("second", 1);
    DefineSound("half", 0.5f);
    source_ = Make("AudioSource: {clip: second}")->Get<AudioSource>();
  }
  int StepsUntilSilent() {
    const auto start = Time::StepIndex();
    RunUntil([this] { return !source_->IsPlaying(); });
    return static_cast<int>(Time::StepIndex() - start);
  }

  Ref<AudioSource> source_;
};

TEST_F(AudioSourceTest, PlaysForItsLengthEvenMutedAndWithTimeStopped) {
  AudioListener::SetVolume(0);
  Time::SetScale(0);
  source_->Play();
  Step(10);
  // Play on a sounding source neither restarts nor repeats it: 10 steps are gone, so 50 are left,
  // and three calls give two names.
  source_->Play();
  EXPECT_EQ(StepsUntilSilent(), 50);
  source_->Play();
  EXPECT_EQ(SoundsPlayed(), (Names{"second", "second"}));
}

TEST_F(AudioSourceTest, APausedSourceContinues) {
  source_->Play();
  Step(20);
  source_->Pause();
  Step(100);
  EXPECT_FALSE(source_->IsPlaying());
  source_->Play();
  EXPECT_EQ(StepsUntilSilent(), 40);
  EXPECT_EQ(SoundsPlayed().size(), 1);
}

TEST_F(AudioSourceTest, ADelayCountsGameTimeAndIsHeldByAPause) {
  source_->PlayDelayed(0.5f);
  Time::SetScale(0);
  Step(100);
  Time::SetScale(1);
  source_->Pause();
  Step(100);
  source_->Play();
  // The delay of 30 steps counted neither the 100 at time scale 0 nor the 100 paused, so it runs
  // out at step 30 from here.
  Step(29);
  EXPECT_TRUE(source_->IsPlaying());
  EXPECT_EQ(SoundsPlayed(), Names{});
  Step();
  EXPECT_EQ(SoundsPlayed(), Names{"second"});
}

TEST_F(AudioSourceTest, LoopingMayBeSwitchedInMidPlay) {
  source_->Play();
  source_->SetLoop(true);
  // Three passes take 180 steps; the other 20 leave 40 of the fourth.
  Step(200);
  source_->SetLoop(false);
  EXPECT_EQ(StepsUntilSilent(), 40);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndWithTheNode) {
  source_->PlayOneShot(AudioClip::Load("second"));
  source_->PlayOneShot(AudioClip::Load("half"));
  source_->PlayOneShot(AudioClip::Load("missing"));
  Step(45);
  EXPECT_TRUE(source_->IsPlaying());
  source_->node()->SetActive(false);
  source_->Play();
  EXPECT_FALSE(source_->IsPlaying());
  EXPECT_EQ(SoundsPlayed(), (Names{"second", "half"}));
}

}  // namespace
}  // namespace tavi
