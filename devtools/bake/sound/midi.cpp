/*
 * Decodes a MIDI file into events timed in seconds. Each track is read into one Timeline, still in
 * ticks, and only when all are in are ticks turned into time, since a tempo or metre set in one
 * track holds for the others too.
 */
#include "bake/sound/midi.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace tavi::bake {
namespace {

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  bool AtEnd() const { return rest_.empty(); }

  std::string_view Take(int count) {
    // Every read passes through here, so damaged lengths, negative ones included, throw instead of
    // running past the data.
    if (count < 0 || count > std::ssize(rest_)) throw std::runtime_error("the MIDI data ends early");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  int Number(int byteCount) {
    int number = 0;
    // The highest byte comes first: 0x01 0xE0 is 480.
    for (const unsigned char byte : Take(byteCount)) number = number << 8 | byte;
    return number;
  }

  int VariableNumber() {
    int number = 0;
    for (int byte = 0x80; (byte & 0x80) != 0;) {
      byte = Number(1);
      // Seven bits a byte, and a set high bit means that more follow: 0x81 0x48 is 1 * 128 + 72 =
      // 200.
      number = number << 7 | (byte & 0x7F);
    }
    return number;
  }

  ByteReader Chunk() {
    // Skips the chunk's tag without looking at it. The length after it bounds the reader that is
    // returned.
    Take(4);
    return ByteReader(Take(Number(4)));
  }

 private:
  std::string_view rest_;
};

/// Everything in the file, still timed in ticks.
struct Timeline {
  int ticksPerQuarter = 0;
  int end = 0;
  // Events on the same tick stay in the order they were read.
  std::multimap<int, MidiEvent> events;
  std::map<int, int> microsecondsPerQuarter{{0, 500'000}};
  std::map<int, int> quartersPerBarTimes8{{0, 32}};  // From each change of metre: 3/4 is 24, 6/8 is 12.

  float BarsAt(int tick) const {
    double bars = 0;
    // Walks back from `tick`, one stretch of metre at a time. With 480 ticks a quarter, 4/4 from 0
    // and 3/4 from 1920, tick 4800 gives 2 bars and then 1, so 3.
    for (auto change = quartersPerBarTimes8.rbegin(); change != quartersPerBarTimes8.rend(); ++change) {
      if (change->first >= tick) continue;
      bars += static_cast<double>(tick - change->first) * 8 / (change->second * ticksPerQuarter);
      tick = change->first;
    }
    return static_cast<float>(bars);
  }

  float SecondsAt(int tick) const {
    double microseconds = 0;
    // The same walk over tempos. At the default tempo and 480 ticks a quarter, tick 960 is 1
    // second.
    for (auto change = microsecondsPerQuarter.rbegin(); change != microsecondsPerQuarter.rend(); ++change) {
      if (change->first >= tick) continue;
      microseconds += static_cast<double>(tick - change->first) * change->second / ticksPerQuarter;
      tick = change->first;
    }
    return static_cast<float>(microseconds / 1e6);
  }
};

/// abc2midi writes a status byte before every event, and no system-exclusive ones.
void ReadTrack(ByteReader track, Timeline& timeline) {
  constexpr int kMeta = 0xFF;
  constexpr int kTempo = 0x51;
  constexpr int kMetre = 0x58;
  constexpr int kChannelPressure = 0xD;
  int tick = 0;
  while (!track.AtEnd()) {
    tick += track.VariableNumber();
    const int status = track.Number(1);
    const int number = track.Number(1);
    if (status == kMeta) {
      // Taken whole, so kinds that are not used below are skipped too.
      ByteReader data(track.Take(track.VariableNumber()));
      if (number == kTempo) timeline.microsecondsPerQuarter[tick] = data.Number(3);
      if (number == kMetre) {
        const int beats = data.Number(1), beatIsOneOver = 1 << data.Number(1);
        // The file stores the lower figure as a power of two. 6/8 comes as 6 and 3, and gives 6 *
        // 32 / 8 = 24.
        if (beats > 0) timeline.quartersPerBarTimes8[tick] = beats * 32 / beatIsOneOver;
      }
      continue;
    }
    MidiEvent event{.type = static_cast<MidiEvent::Type>(status >> 4), .channel = status & 0xF, .number = number};
    // These two kinds carry one data byte, already read as `number`. Reading another would put the
    // rest of the track out of step.
    if (event.type != MidiEvent::Type::Program && status >> 4 != kChannelPressure) event.value = track.Number(1);
    timeline.events.emplace(tick, event);
  }
  timeline.end = std::max(timeline.end, tick);
}

}  // namespace

Score DecodeMidi(std::string_view bytes) {
  ByteReader file(bytes);
  ByteReader header = file.Chunk();
  header.Take(4);
  Timeline timeline{.ticksPerQuarter = header.Number(2)};
  const int eighth = timeline.ticksPerQuarter / 2;
  // Also keeps the rounding below from dividing by zero.
  if (eighth == 0) throw std::runtime_error("the MIDI data has no time base");
  while (!file.AtEnd()) ReadTrack(file.Chunk(), timeline);

  // Rounded to the nearest eighth, so a last event slightly off does not spoil the length. With
  // 480 ticks a quarter, 1930 becomes 1920.
  const int end = (timeline.end + eighth / 2) / eighth * eighth;
  Score score{.seconds = timeline.SecondsAt(end), .bars = timeline.BarsAt(end)};
  for (auto [tick, event] : timeline.events) {
    event.seconds = timeline.SecondsAt(tick);
    score.events.push_back(event);
  }
  return score;
}

}  // namespace tavi::bake
