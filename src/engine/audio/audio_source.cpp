/*
 * Keeps a list of the sounds under way, the source's own clip and the one-shots on top of it, and
 * tells from step counts which are over. Delayed starts are counted in game steps and the ends of
 * rounds in real steps. Tick drops what has finished, starts what is due and renews rounds that
 * repeat; pausing freezes both counts.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/host/platform.h"
#include "engine/host/speaker.h"
#include "engine/scene/describe.h"

namespace tavi {
namespace {
Speaker& TheSpeaker() { return Platform::Current().GetSpeaker(); }
}  // namespace

TAVI_COMPONENT(AudioSource, Component) {
  TAVI_FIELDS(playOnEnable);
  type.Property<&Self::Clip, &Self::SetClip>("clip");
  type.Property<&Self::Volume, &Self::SetVolume>("volume");
  type.Property<&Self::IsLooping, &Self::SetLoop>("loop");
  TAVI_METHODS(Play, Stop);  // Not Pause: sent by name to a node, that is meant for its other components.
}

void AudioSource::SetClip(AudioClip clip) {
  StopClip();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  // The share is applied anew each time, so a one-shot at share 0.5 goes to 0.2 when the source
  // goes to 0.4.
  for (const Playing& playing : playing_) TheSpeaker().SetVolume(playing.playback, volume_ * playing.volumeShare);
}

void AudioSource::SetLoop(bool loop) {
  // Must come before the change: a sound that has ended but is still listed would otherwise count
  // as repeating and start again.
  DropFinished();
  loop_ = loop;
}

void AudioSource::Play() {
  DropFinished();
  const bool resumes = paused_ && !playing_.empty();
  SetPaused(false);
  // One-shots alone do not count as playing, so the clip starts over them; with an empty list the
  // test is true as well.
  if (!resumes && std::ranges::all_of(playing_, &Playing::oneShot)) PlayDelayed(0);
}

void AudioSource::PlayDelayed(float delay) {
  if (!CanPlay(clip_)) return;
  StopClip();
  SetPaused(false);
  Playing& playing = playing_.emplace_back(clip_);
  if (delay > 0) {
    // The entry stays in the list with playback 0, which IsOver never takes for finished, until
    // Tick sounds it.
    playing.startsAt = Time::GameSteps() + Time::StepsFor(delay);
  } else {
    Sound(playing);
  }
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeShare) {
  if (!CanPlay(clip)) return;
  // Comes before the new entry is added, because resuming shifts the times of everything in the
  // list. It also wakes a paused clip.
  SetPaused(false);
  Sound(playing_.emplace_back(Playing{.clip = clip, .volumeShare = volumeShare, .oneShot = true}));
}

void AudioSource::Pause() { SetPaused(true); }

void AudioSource::Stop() {
  for (const Playing& playing : playing_) TheSpeaker().Stop(playing.playback);
  playing_.clear();
}

bool AudioSource::IsPlaying() const {
  return !paused_ && std::ranges::any_of(playing_, [this](const Playing& playing) { return !IsOver(playing); });
}

void AudioSource::Enabled() {
  if (playOnEnable) Play();
}

void AudioSource::Tick() {
  if (paused_) return;
  DropFinished();
  for (Playing& playing : playing_) {
    if (!playing.playback) {
      if (Time::GameSteps() >= playing.startsAt) Sound(playing);
    } else if (Time::StepIndex() >= playing.roundEnd) {
      // DropFinished has just removed the ended sounds that do not repeat, so this one does.
      StartNextRound(playing);
    }
  }
}

bool AudioSource::IsOver(const Playing& playing) const {
  // While paused, time stands at the step of the pause, so nothing finishes.
  const std::int64_t now = paused_ ? pausedAtStep_ : Time::StepIndex();
  return playing.playback && !Repeats(playing) && now >= playing.roundEnd;
}

void AudioSource::Sound(Playing& playing) {
  const std::string& name = playing.clip.Name();
  playing.speakerLoops = Repeats(playing);
  playing.roundEnd = Time::StepIndex() + Time::StepsFor(playing.clip.Length());
  playing.playback =
      TheSpeaker().Play(name, Assets::Index().sounds.at(name), volume_ * playing.volumeShare, playing.speakerLoops);
}

void AudioSource::StartNextRound(Playing& playing) {
  if (playing.speakerLoops) {
    // Counted from the old end, not from now, so a late tick does not make the rounds drift from
    // the speaker's loop.
    playing.roundEnd += Time::StepsFor(playing.clip.Length());
  } else {
    // The loop was switched on after this sound began, so the speaker plays it only once and has
    // to be started again.
    Sound(playing);
  }
}

void AudioSource::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  if (paused) {
    pausedAtStep_ = Time::StepIndex();
    pausedAtGameStep_ = Time::GameSteps();
  }
  // On pausing both differences are 0. On resuming they are the length of the pause: a round due
  // to end at step 300, paused at 200 and resumed at 260, ends at 360.
  for (Playing& playing : playing_) {
    playing.roundEnd += Time::StepIndex() - pausedAtStep_;
    playing.startsAt += Time::GameSteps() - pausedAtGameStep_;
    TheSpeaker().SetPaused(playing.playback, paused);
  }
}

void AudioSource::StopClip() {
  std::erase_if(playing_, [](const Playing& playing) {
    if (!playing.oneShot) TheSpeaker().Stop(playing.playback);
    return !playing.oneShot;
  });
}

void AudioSource::DropFinished() {
  std::erase_if(playing_, [this](const Playing& playing) {
    // The speaker runs a little behind, so what ends by itself is left to ring out.
    if (IsOver(playing) && playing.speakerLoops) TheSpeaker().Stop(playing.playback);
    return IsOver(playing);
  });
}

}  // namespace tavi
