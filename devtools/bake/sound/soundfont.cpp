/*
 * Renders scores to samples through FluidSynth, either as one dry instrument in mono or as a
 * stereo ensemble in a hall. Each call builds its own synth, prepares its channels, and then takes
 * turns between rendering up to an event's time and sending that event. One mutex covers set-up,
 * preset changes and the synth's removal, but not notes or rendering, so that calls on several
 * threads overlap where the time is spent.
 */
#include "bake/sound/soundfont.h"

#include <fluidsynth.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/core/parse.h"

namespace tavi::bake {
namespace {

constexpr const char* kGeneralMidiFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr const char* kSoundEffectFont = "/usr/share/sounds/sf2/FluidR3_GS.sf2";
// Soundfonts keep their percussion kits in bank 128, so PlayInstrument counts it as General MIDI
// along with bank 0.
constexpr int kDrumBank = 128;

// Programs count from 0. The bank also decides the font in PlayInstrument: "seashore" {0, 122}
// comes from the General MIDI font, but "rain" {1, 122} from the one for sound effects.
const std::map<std::string_view, Instrument> kInstruments = {
    {"piano", {0, 0}},       {"celesta", {0, 8}},       {"glockenspiel", {0, 9}},  {"music_box", {0, 10}},
    {"vibraphone", {0, 11}}, {"marimba", {0, 12}},      {"xylophone", {0, 13}},    {"bells", {0, 14}},
    {"guitar", {0, 24}},     {"bass", {0, 32}},         {"pizzicato", {0, 45}},    {"harp", {0, 46}},
    {"timpani", {0, 47}},    {"strings", {0, 48}},      {"choir", {0, 52}},        {"trumpet", {0, 56}},
    {"tuba", {0, 58}},       {"horn", {0, 60}},         {"clarinet", {0, 71}},     {"flute", {0, 73}},
    {"whistle", {0, 78}},    {"ocarina", {0, 79}},      {"pad", {0, 89}},          {"crystal", {0, 98}},
    {"kalimba", {0, 108}},   {"tinkle", {0, 112}},      {"steel_drum", {0, 114}},  {"woodblock", {0, 115}},
    {"taiko", {0, 116}},     {"drums", {kDrumBank, 0}}, {"breath", {0, 121}},      {"seashore", {0, 122}},
    {"birds", {0, 123}},     {"applause", {0, 126}},    {"rain", {1, 122}},        {"thunder", {2, 122}},
    {"wind", {3, 122}},      {"stream", {4, 122}},      {"bubbles", {5, 122}},     {"dog", {1, 123}},
    {"gallop", {2, 123}},    {"creak", {2, 124}},       {"door", {3, 124}},        {"scratch", {4, 124}},
    {"laugh", {1, 126}},     {"punch", {3, 126}},       {"wind_chimes", {5, 124}}, {"heartbeat", {4, 126}},
    {"footsteps", {5, 126}},
};

/// FluidSynth sets up its shared tables and loaders unguarded, and with samples loaded as presets are chosen, it shares
/// them between synths in a cache of its own, also unguarded: so only playing may overlap.
std::mutex setUpMutex;

class Synth {
 public:
  Synth(const char* font, bool inHall) {
    const std::scoped_lock lock(setUpMutex);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    // The settings are filled in before the synth is made, because it reads such things as the
    // sample rate only then.
    settings_.reset(new_fluid_settings());
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings_.get(), "synth.reverb.active", inHall);
    fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.6);
    fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
    synth_.reset(new_fluid_synth(settings_.get()));
    // Resetting gives every channel a preset from the new font, so an ensemble's channels sound
    // even without a program change. A single instrument skips this, as Select chooses its preset.
    font_ = fluid_synth_sfload(synth_.get(), font, /*reset_presets=*/inHall);
    if (font_ == FLUID_FAILED) throw std::runtime_error(std::string("cannot load the soundfont ") + font);
  }

  Synth(const Synth&) = delete;
  Synth& operator=(const Synth&) = delete;
  ~Synth() {
    const std::scoped_lock lock(setUpMutex);
    // Done by hand so that the synth goes while the lock is held. Left to the member's own
    // destructor, it would go after the lock was released.
    synth_.reset();
  }

  // Sets channel 0 alone, so only notes on that channel play this instrument.
  void Select(Instrument instrument) {
    const std::scoped_lock lock(setUpMutex);
    fluid_synth_program_select(synth_.get(), 0, font_, instrument.bank, instrument.program);
  }

  void Send(const MidiEvent& event) {
    switch (event.type) {
      case MidiEvent::Type::NoteOn:
        fluid_synth_noteon(synth_.get(), event.channel, event.number, event.value);
        break;
      case MidiEvent::Type::NoteOff:
        fluid_synth_noteoff(synth_.get(), event.channel, event.number);
        break;
      case MidiEvent::Type::Control:
        fluid_synth_cc(synth_.get(), event.channel, event.number, event.value);
        break;
      case MidiEvent::Type::Program: {
        // A program change may load samples, so it takes the lock that notes and controls do
        // without.
        const std::scoped_lock lock(setUpMutex);
        fluid_synth_program_change(synth_.get(), event.channel, event.number);
        break;
      }
    }
  }

  // Events must be in order of time. Each is sent once the sound before it has been rendered, so
  // it is heard from about there on; one that lies earlier than the sound already rendered is sent
  // at once, at the current end.
  Channels Play(const Score& score, float ringSeconds) {
    Channels stereo(2);
    for (const MidiEvent& event : score.events) {
      RenderUntil(event.seconds, stereo);
      Send(event);
    }
    RenderUntil(score.seconds + ringSeconds, stereo);
    return stereo;
  }

 private:
  // The length of the first channel is the playing position. Each end is worked out from the start
  // of the score rather than from the last event, so rounding does not add up over a long tune.
  void RenderUntil(float seconds, Channels& stereo) {
    const std::size_t start = stereo[0].size();
    const std::size_t end = SamplesIn(seconds);
    // Events at the same moment have nothing to render between them. Returning here also keeps the
    // indexing below inside the buffers.
    if (end <= start) return;
    for (Signal& channel : stereo) channel.resize(end);
    fluid_synth_write_float(synth_.get(), static_cast<int>(end - start), &stereo[0][start], 0, 1, &stereo[1][start], 0,
                            1);
  }

  // Declared before the synth and so destroyed after it, since a FluidSynth synth uses its
  // settings for as long as it lives.
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{nullptr, delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
  int font_ = FLUID_FAILED;
};

}  // namespace

std::optional<Instrument> FindInstrument(std::string_view name) {
  if (const auto named = kInstruments.find(name); named != kInstruments.end()) return named->second;
  // Text that is not a number becomes -1 and is turned down with everything else outside 0 to 127.
  // "56" gives program 56 in bank 0, the same as "trumpet", while "128" gives nothing.
  const int program = ParseNumber<int>(name).value_or(-1);
  if (program < 0 || program > 127) return std::nullopt;
  return Instrument{.program = program};
}

Signal PlayInstrument(Instrument instrument, const Score& score) {
  const bool isGeneralMidi = instrument.bank == 0 || instrument.bank == kDrumBank;
  Synth synth(isGeneralMidi ? kGeneralMidiFont : kSoundEffectFont, /*inHall=*/false);
  synth.Select(instrument);
  Channels stereo = synth.Play(score, /*ringSeconds=*/1);
  // The sides are added at full gain, not averaged: 0.25 in both becomes 0.5.
  MixInto(stereo[0], stereo[1]);
  // As long as the ring, so the sound dies away to silence without the fade reaching into the
  // score's own time.
  FadeOut(stereo[0], 1);
  // An element of a local vector is copied on return unless it is moved explicitly.
  return std::move(stereo[0]);
}

Channels PlayEnsemble(const Score& score) {
  constexpr int kChannelCount = 16;
  constexpr int kReverbSend = 91;
  Synth synth(kGeneralMidiFont, /*inHall=*/true);
  // The hall is heard only as far as a channel sends to it, so all 16 get a send of 90 out of 127
  // before the first event. The score's own controls come later and may still change it.
  for (int channel = 0; channel < kChannelCount; ++channel) {
    synth.Send({.type = MidiEvent::Type::Control, .channel = channel, .number = kReverbSend, .value = 90});
  }
  return synth.Play(score, /*ringSeconds=*/4);
}

}  // namespace tavi::bake
