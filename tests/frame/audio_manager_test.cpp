/*
 * Checks the audio manager through its calls and the nodes it leaves behind. The fixture makes
 * three clips of two seconds, so a test can place its checks just before or after a clip's end.
 * Music gets child nodes under the manager, while the background tune plays on the AudioSource of
 * the manager's own node. A Ref to a stopped effect turns false, which is how the tests see that
 * it is gone.
 */
#include "frame/audio/audio_manager.h"

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace tavi {
namespace {

using testing::ElementsAre;

class AudioManagerTest : public GameTest {
 protected:
  AudioManagerTest() {
    for (const char* name : {"a", "b", "c"}) DefineSound(name, 2);
  }
  Ref<AudioManager> audio_ = AudioManager::Instance();
};

TEST_F(AudioManagerTest, ACallbackComesOnTimeMutedOrStoppedButNotToTheDead) {
  AudioManager::SetVolume(0.009f);
  EXPECT_FALSE(audio_->PlaySoundEffect("a"));
  int calls = 0;
  const Ref<Node> leaver = Node::Create("leaver");
  // The 0.3 s delay and the 2 s clip make 2.3 s, or 138 steps at 60 a second: nothing after 137,
  // the call on the next. Neither the low volume nor StopAll cancels it.
  EXPECT_FLOAT_EQ(audio_->PlaySoundEffectWithCallBack("a", 1, 0.3f, {this, [&] { ++calls; }}), 2.3f);
  // Due after 120 steps, inside the run below, so it is the destroyed owner that keeps this
  // callback from failing the test.
  audio_->PlaySoundEffectWithCallBack("a", 1, 0, {leaver, [] { ADD_FAILURE(); }});
  Destroy(leaver);
  audio_->StopAll();
  Step(137);
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(calls, 1);
}

TEST_F(AudioManagerTest, OnlyAPlainEffectWarnsOfAMissingClip) {
  EXPECT_EQ(audio_->PlaySoundEffectWithCallBack("none", 1, 0, {this, [] { ADD_FAILURE(); }}), 0);
  EXPECT_EQ(audio_->PlayMusic("none"), "");
  audio_->PlaySoundEffect("missing");
  RunFor(1);
  EXPECT_TRUE(Logged("Sound not found: missing"));
}

TEST_F(AudioManagerTest, MusicOfOnePathHasOneSourceUntilItIsSwept) {
  const std::string key = audio_->PlayMusic("a");
  EXPECT_EQ(key.size(), 36u);
  EXPECT_EQ(audio_->PlayMusic("a"), key);
  EXPECT_EQ(audio_->GetMusicByPath("a")->node()->name, "Music_" + key);
  RunFor(2.1f);
  EXPECT_FALSE(audio_->GetMusicByGUID(key));
  EXPECT_NE(audio_->PlayMusic("a"), key);
  audio_->StopMusicByPath("a");
  EXPECT_EQ(audio_->node()->ChildCount(), 0);
}

TEST_F(AudioManagerTest, ASceneLoadStopsOnlyLoopsThatAreNotKept) {
  audio_->PlayMusic("a", 1, true, false);
  audio_->PlayMusic("b", 1, true, true);
  // Does not loop, so unlike a it plays on although it is not kept.
  audio_->PlayMusic("c", 1, false, false);
  const Ref<AudioSource> effect = audio_->PlaySoundEffect("a");
  DefineScene("Next", "children: []");
  Scenes::Load("Next");
  Step();
  EXPECT_FALSE(audio_->GetMusicByPath("a"));
  EXPECT_TRUE(audio_->GetMusicByPath("b")->IsPlaying() && audio_->GetMusicByPath("c")->IsPlaying());
  EXPECT_TRUE(effect->IsPlaying());
}

TEST_F(AudioManagerTest, ATuneFadesOutBeforeTheNextStartsAndTheLatestCallWins) {
  const Ref<AudioSource> tune = audio_->Get<AudioSource>();
  audio_->PlayBgMusic("a");
  audio_->SetBgMusicVolume(0.8f);
  Step();
  audio_->PlayBgMusic("b");
  audio_->PlayBgMusic("c");
  RunFor(0.15f);
  EXPECT_EQ(tune->Clip().Name(), "a");
  EXPECT_LT(tune->Volume(), 0.5f);
  // The getter reports the volume that was set, not the faded one the source has now.
  EXPECT_FLOAT_EQ(audio_->BgMusicVolume(), 0.8f);
  RunFor(0.2f);
  EXPECT_EQ(tune->Clip().Name(), "c");
  EXPECT_TRUE(tune->IsPlaying());
  EXPECT_FLOAT_EQ(tune->Volume(), 0.8f);

  audio_->PlayBgMusic("a");
  Step();
  audio_->PlayBgMusic("c");  // It goes on after all.
  RunFor(0.5f);
  EXPECT_EQ(tune->Clip().Name(), "c");
  EXPECT_FLOAT_EQ(tune->Volume(), 0.8f);
  // b was replaced during the fade and never started, and the return to c let the running tune go
  // on without a new start.
  EXPECT_THAT(SoundsPlayed(), ElementsAre("a", "c"));
}

TEST_F(AudioManagerTest, StopsAndPausesSpareWhatTheyShould) {
  audio_->PlayBgMusic("b");
  audio_->PlayBgMusic("b");
  const Ref<AudioSource> older = audio_->PlaySoundEffect("a"), newer = audio_->PlaySoundEffect("a");
  EXPECT_THAT(SoundsPlayed(), ElementsAre("b", "a", "a"));
  // Of two effects with one path, the older is stopped and the newer plays on.
  audio_->StopSoundEffect("a");
  EXPECT_FALSE(older);
  audio_->node()->Send("Pause");
  EXPECT_FALSE(newer->IsPlaying());
  audio_->node()->Send("Resume");
  EXPECT_TRUE(newer->IsPlaying());
  audio_->StopAll();
  EXPECT_FALSE(newer);
  EXPECT_TRUE(audio_->Get<AudioSource>()->IsPlaying());
  audio_->StopAll(true);
  EXPECT_FALSE(audio_->Get<AudioSource>()->IsPlaying());
}

}  // namespace
}  // namespace tavi
