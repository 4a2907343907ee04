/*
 * Plays sounds through SDL_mixer, and can check without a sound card that they decode. Play()
 * gives every request a new number and sends it either to the one music stream or to a free
 * channel; later calls find the sound again by that number and do nothing once it is gone. Short
 * effects stay decoded in a small list, shared with the channels that play them. Without a sound
 * device, playing does nothing but count.
 */
#include "platform/mixer_speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace tavi {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
/// Long enough that a stop does not click.
constexpr int kStopMilliseconds = 40;
/// A second of sound takes 176 kB to keep, and about a millisecond to decode again.
constexpr float kLongestKeptSeconds = 2;
constexpr std::size_t kMostKept = 16;

// MIX_MAX_VOLUME is 128, so 0.5 gives 64. Values outside 0 to 1 are clamped.
int Level(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }

// Copies nothing: the bytes must outlive the reader and whatever still reads through it.
SDL_RWops* Reader(const std::string& bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

std::string What(const std::string& name, const Manifest::Sound& sound) {
  return Assets::Described("sound", name, sound.source);
}

void ReportBroken(const std::string& name, const Manifest::Sound& sound) {
  Log::Error(fmt::format("{} is damaged: its baked file {} cannot be decoded", What(name, sound), sound.file));
}

/// A file cut short still decodes, to what it has: the bake wrote down how long it should be.
void CheckLength(const std::string& name, const Manifest::Sound& sound, const Mix_Chunk& samples) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) == 0) return;
  // In 16-bit stereo a frame has 2 * 16 / 8 = 4 bytes, so 88200 bytes at 44100 Hz last 0.5 s. A
  // sound noted as 2 s long would be reported, since that is below 1.95.
  const int frameBytes = channels * SDL_AUDIO_BITSIZE(format) / 8;
  const float seconds = static_cast<float>(samples.alen) / static_cast<float>(frameBytes * rate);
  constexpr float kSlack = 0.05f;
  if (seconds < sound.seconds - kSlack) {
    Log::Error(fmt::format("{} is damaged: its baked file {} is cut short, at {:.2f} s of {:.2f} s", What(name, sound),
                           sound.file, seconds, sound.seconds));
  }
}

/// Sound drivers fill the terminal with complaints when there is no card, which is no fault here.
bool OpenQuietly() {
  const int terminal = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (terminal >= 0) dup2(nowhere, STDERR_FILENO);
  const bool opened = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0;
  dup2(terminal, STDERR_FILENO);
  close(terminal);
  close(nowhere);
  return opened;
}

}  // namespace

SoundCheck::SoundCheck() {
  const char* driver = SDL_GetHint(SDL_HINT_AUDIODRIVER);
  // A copy, because the text belongs to the hint and setting the hint replaces it.
  const std::string former = driver ? driver : "";
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  open_ = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0;
  if (driver) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, former.c_str(), SDL_HINT_OVERRIDE);
  } else {
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  if (!open_) Log::Warning(std::string("sounds cannot be checked: ") + SDL_GetError());
}

SoundCheck::~SoundCheck() {
  if (!open_) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Each file is tried once, however often it is played, so a broken one is reported once.
void SoundCheck::Decode(const std::string& name, const Manifest::Sound& sound) {
  // A sound without a file is one that a test made up.
  if (!open_ || sound.file.empty() || !decoded_.insert(sound.file).second) return;
  const auto bytes = Assets::ReadFile(sound.file, What(name, sound));
  if (!bytes) return;
  Mix_Chunk* samples = Mix_LoadWAV_RW(Reader(*bytes), SDL_TRUE);
  if (!samples) return ReportBroken(name, sound);
  CheckLength(name, sound, *samples);
  Mix_FreeChunk(samples);
}

struct MixerSpeaker::Stream {
  Playback playback;
  float volume;
  // The music is decoded while it plays and reads from these bytes throughout. They are declared
  // before it so that they are destroyed after it.
  std::string bytes;
  bool paused = false;
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, &Mix_FreeMusic};
};

MixerSpeaker::MixerSpeaker() : open_(OpenQuietly()) {
  if (open_) {
    // The mixer's channel numbers index channels_, so both must have the same count.
    Mix_AllocateChannels(kChannelCount);
  } else {
    Log::Info(std::string("playing without sound: ") + SDL_GetError());
  }
}

// Music and samples are freed while the mixer is still open, and the audio system closes after
// them.
MixerSpeaker::~MixerSpeaker() {
  stream_.reset();
  channels_ = {};
  effects_.clear();
  if (open_) Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Speaker::Playback MixerSpeaker::Play(const std::string& name, const Manifest::Sound& sound, float volume, bool loop) {
  // Counts even when nothing will sound, so that the caller gets a number of its own in each case.
  ++lastPlayback_;
  if (!open_) return lastPlayback_;
  // The mixer has one stream. A second piece of music at the same time is decoded whole.
  if (sound.kind == Manifest::Sound::Kind::Music && !Mix_PlayingMusic()) {
    PlayStreamed(name, sound, volume, loop);
  } else {
    PlayDecoded(name, sound, volume, loop);
  }
  return lastPlayback_;
}

void MixerSpeaker::SetVolume(Playback playback, float volume) {
  if (IsStreamed(playback)) {
    stream_->volume = volume;
    // The master volume is multiplied in by hand, as Mix_MasterVolume does not reach music: 0.5
    // under a master of 0.5 gives level 32.
    Mix_VolumeMusic(Level(volume * masterVolume_));
  } else if (const int channel = ChannelOf(playback); channel >= 0) {
    Mix_Volume(channel, Level(volume));
  }
}

void MixerSpeaker::SetPaused(Playback playback, bool paused) {
  if (IsStreamed(playback)) {
    stream_->paused = paused;
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  } else if (const int channel = ChannelOf(playback); channel >= 0) {
    channels_[channel].paused = paused;
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
  }
}

void MixerSpeaker::Stop(Playback playback) {
  if (IsStreamed(playback)) {
    stream_.reset();
  } else if (const int channel = ChannelOf(playback); channel >= 0) {
    // The number goes at once, so later calls no longer find the sound, while the samples stay
    // held until the fade has ended.
    channels_[channel].playback = 0;
    // A paused channel would not get on with its fade and would stay taken, so it is halted
    // directly.
    if (Mix_Paused(channel) || Mix_FadeOutChannel(channel, kStopMilliseconds) == 0) Mix_HaltChannel(channel);
  }
}

void MixerSpeaker::SetMasterVolume(float volume) {
  masterVolume_ = volume;
  if (open_) Mix_MasterVolume(Level(volume));  // It leaves the stream out.
  // Sets the same volume again, to work the new master volume into the stream.
  if (stream_) SetVolume(stream_->playback, stream_->volume);
}

void MixerSpeaker::SetSuspended(bool suspended) {
  // Sounds that SetPaused() has paused are left out both ways, so the end of a suspension does not
  // start them.
  if (stream_ && !stream_->paused) suspended ? Mix_PauseMusic() : Mix_ResumeMusic();
  for (int channel = 0; channel < kChannelCount; ++channel) {
    if (channels_[channel].playback == 0 || channels_[channel].paused) continue;
    suspended ? Mix_Pause(channel) : Mix_Resume(channel);
  }
}

void MixerSpeaker::PlayStreamed(const std::string& name, const Manifest::Sound& sound, float volume, bool loop) {
  auto bytes = Assets::ReadFile(sound.file, What(name, sound));
  if (!bytes) return;
  stream_ = std::make_unique<Stream>(lastPlayback_, volume, std::move(*bytes));
  // The reader is made from the bytes in their final place. Moving a short string afterwards could
  // change its address.
  stream_->music.reset(Mix_LoadMUS_RW(Reader(stream_->bytes), SDL_TRUE));
  if (!stream_->music) return ReportBroken(name, sound);
  SetVolume(lastPlayback_, volume);
  Mix_ResumeMusic();  // A pause would otherwise pass on to the next piece.
  if (Mix_PlayMusic(stream_->music.get(), loop ? -1 : 0) != 0) ReportBroken(name, sound);
}

void MixerSpeaker::PlayDecoded(const std::string& name, const Manifest::Sound& sound, float volume, bool loop) {
  // Channels that ended by themselves still hold their samples and number until this clears them.
  FreeIdleChannels();
  const int channel = Mix_GroupAvailable(-1);
  // With all channels taken the new sound is dropped, before any work goes into decoding it. Its
  // number then matches nothing.
  if (channel < 0) return;
  const auto samples = Decode(name, sound);
  if (!samples) return;
  // The channel shares ownership, so dropping the sound from effects_ does not free samples that
  // are playing.
  channels_[channel] = {lastPlayback_, samples};
  Mix_Volume(channel, Level(volume));
  // A count of -1 repeats without end, and 0 plays once.
  Mix_PlayChannel(channel, samples.get(), loop ? -1 : 0);
}

std::shared_ptr<Mix_Chunk> MixerSpeaker::Decode(const std::string& name, const Manifest::Sound& sound) {
  if (const auto kept = std::ranges::find(effects_, sound.file, &Effect::file); kept != effects_.end()) {
    // Keeps the list ordered by last use: asking for B in A, B, C leaves A, C, B. The front is
    // what goes first when the list is full.
    std::rotate(kept, kept + 1, effects_.end());
    return effects_.back().samples;
  }
  const auto bytes = Assets::ReadFile(sound.file, What(name, sound));
  if (!bytes) return nullptr;
  std::shared_ptr<Mix_Chunk> samples(Mix_LoadWAV_RW(Reader(*bytes), SDL_TRUE), &Mix_FreeChunk);
  if (samples) {
    CheckLength(name, sound, *samples);
  } else {
    ReportBroken(name, sound);
  }
  if (sound.kind == Manifest::Sound::Kind::Effect && sound.seconds <= kLongestKeptSeconds) {
    if (effects_.size() == kMostKept) effects_.erase(effects_.begin());
    // A null result is kept as well, so a broken effect is not read and reported again while it is
    // in the list.
    effects_.push_back({sound.file, samples});
  }
  return samples;
}

void MixerSpeaker::FreeIdleChannels() {
  for (int channel = 0; channel < kChannelCount; ++channel) {
    if (!Mix_Playing(channel)) channels_[channel] = {};
  }
}

int MixerSpeaker::ChannelOf(Playback playback) const {
  const auto found = std::ranges::find(channels_, playback, &Channel::playback);
  // Stop() leaves 0 in a channel, so looking for 0 could match one that is no longer anybody's.
  return playback == 0 || found == channels_.end() ? -1 : static_cast<int>(found - channels_.begin());
}

bool MixerSpeaker::IsStreamed(Playback playback) const { return stream_ && stream_->playback == playback; }

}  // namespace tavi
