/*
 * Plays baked sounds through the real mixer and reads SDL_mixer's own state to see what the
 * speaker did. Each test picks an audio driver before it creates the speaker: a dummy that needs
 * no hardware, or a name that leaves it without a device. Between them they cover the music stream
 * and the channels, pausing and suspension, broken files and silence.
 */
#include "platform/mixer_speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets/assets.h"
#include "support/game_test.h"

namespace tavi {
namespace {

using Kind = Manifest::Sound::Kind;

class MixerSpeakerTest : public GameTest {
 protected:
  // The override priority makes this choice win over a driver set in the environment.
  static void UseDriver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }

  // Loops the first baked sound of the kind at half volume, and throws if there is none so that a
  // missing bake is not taken for a mixer fault.
  static Speaker::Playback LoopBaked(Speaker& speaker, Kind kind) {
    for (const auto& [name, sound] : Assets::Index().sounds) {
      if (sound.kind == kind) return speaker.Play(name, sound, 0.5f, true);
    }
    throw std::runtime_error("the sounds are not baked");
  }
};

TEST_F(MixerSpeakerTest, StreamsMusicAndMixesTheRest) {
  UseDriver("dummy");
  MixerSpeaker speaker;
  const auto music = LoopBaked(speaker, Kind::Music), voice = LoopBaked(speaker, Kind::Voice);
  LoopBaked(speaker, Kind::Effect);
  LoopBaked(speaker, Kind::Music);
  EXPECT_TRUE(Mix_PlayingMusic());
  // SDL_mixer has one music stream, which the first music holds. The second music therefore takes
  // a channel beside the voice and the effect, which makes three.
  EXPECT_EQ(Mix_Playing(-1), 3);

  speaker.SetMasterVolume(0.5f);
  // The sound's 0.5 times the master's 0.5 is a quarter of full volume. Passing -1 only asks for
  // the value.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);

  for (const auto playback : {music, voice}) {
    // Stopping must also work on a paused sound.
    speaker.SetPaused(playback, true);
    speaker.Stop(playback);
  }
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_Playing(-1), 2);

  LoopBaked(speaker, Kind::Music);
  // This handle belongs to the music stopped earlier, so it must not touch the new one that now
  // has the stream.
  speaker.Stop(music);
  EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
}

TEST_F(MixerSpeakerTest, ASuspensionLeavesPausedSoundsPaused) {
  UseDriver("dummy");
  MixerSpeaker speaker;
  LoopBaked(speaker, Kind::Music);
  LoopBaked(speaker, Kind::Effect);
  speaker.SetPaused(LoopBaked(speaker, Kind::Voice), true);

  speaker.SetSuspended(true);
  EXPECT_TRUE(Mix_PausedMusic());
  // The effect and the voice are both held during the suspension. Afterwards only the voice,
  // paused beforehand, remains so.
  EXPECT_EQ(Mix_Paused(-1), 2);
  speaker.SetSuspended(false);
  EXPECT_FALSE(Mix_PausedMusic());
  EXPECT_EQ(Mix_Paused(-1), 1);
}

TEST_F(MixerSpeakerTest, ABrokenFileIsAnErrorThatNamesIt) {
  UseDriver("dummy");
  MixerSpeaker speaker;
  Assets::AddFile("broken.ogg", "OggS, and then nothing that makes sense");
  for (const Kind kind : {Kind::Effect, Kind::Music}) {
    // The result of a failed Play is still passed to Stop, which has to accept it.
    speaker.Stop(speaker.Play("broken", {"broken.ogg", 1, kind}, 1, false));
    EXPECT_TRUE(Logged("broken.ogg"));
  }
}

TEST_F(MixerSpeakerTest, WithoutASoundCardItIsSilent) {
  UseDriver("none");
  MixerSpeaker speaker;
  speaker.SetMasterVolume(1);
  const auto playback = LoopBaked(speaker, Kind::Music);
  // Callers get a handle other than zero even without a device, and can pause and stop it as
  // usual.
  EXPECT_NE(playback, 0);
  speaker.SetPaused(playback, true);
  speaker.Stop(playback);
}

}  // namespace
}  // namespace tavi
