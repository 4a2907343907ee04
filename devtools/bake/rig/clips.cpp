/*
 * Turns a rig's clips into plain keys by sampling a Performance of each at a fixed rate and
 * dropping the keys that are not needed. RigFile gathers the dialogue rows and asks the cache for
 * the file, with CompileRig to make it. That builds the performances one after another, since a
 * clip may start where an earlier one ends, and then samples them in parallel. CompileMoment goes
 * through the same Tracks for a single time, without an earlier clip or a dialogue row.
 */
#include "bake/rig/clips.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>

#include "bake/core/parallel.h"
#include "bake/rig/performance.h"
#include "bake/sound/dialogue.h"

namespace tavi::bake {
namespace {

using Channel = RigData::Channel;

constexpr float kSamplesPerSecond = 60;

float Tolerance(const Address& address) {
  if (address.channel == Channel::X || address.channel == Channel::Y) return 0.1f;
  return address.channel == Channel::Rotation ? 0.04f : 0.001f;
}

// Walks one grid of 1/60 s through the clip and on through its tail, and hits both ends exactly. A
// grid step within kInstant of an end gives way to the end itself: a length of 0.05 gives 0, 1/60,
// 2/60 and 0.05. Even a length of 0 yields one time, which Simplified needs.
std::vector<float> SampleTimes(const Performance& performance) {
  std::vector<float> times;
  int step = 0;
  for (const float end : {performance.Length(), performance.Length() + performance.Tail()}) {
    for (; step / kSamplesPerSecond < end + kInstant; ++step) {
      if (step / kSamplesPerSecond < end - kInstant) times.push_back(step / kSamplesPerSecond);
    }
    if (times.empty() || times.back() < end) times.push_back(end);
  }
  return times;
}

/// For each track, the addresses that make up its value: a follower moves with its leader, and a slot takes on the
/// colours of the bones above it.
std::map<Address, std::set<Address>> Ingredients(const Rig& rig, const std::set<Address>& addresses) {
  std::map<Address, std::set<Address>> tracks;
  const auto isSlot = [&](int part) { return part >= 0 && !rig.parts[part].displays.empty(); };
  for (const Address& address : addresses) {
    if (!address.IsColor() || isSlot(address.part)) tracks[address].insert(address);
    for (int part = 0; part < std::ssize(rig.parts); ++part) {
      const bool follows = address.IsTransform() && address.part >= 0 && rig.parts[part].follows == address.part;
      const bool tinted =
          address.IsColor() && !isSlot(address.part) && isSlot(part) && rig.IsWithin(part, address.part);
      if (follows || tinted) tracks[{part, address.channel}].insert(address);
    }
  }
  // A colour track needs all the bones above its slot, even those that no clip changes: the
  // product starts from 1 and would otherwise lose their drawn alpha.
  for (auto& [track, ingredients] : tracks) {
    for (int part = track.part; track.IsColor() && part >= 0; part = rig.parts[part].parent) {
      if (part == track.part || !isSlot(part)) ingredients.insert({part, track.channel});
    }
  }
  return tracks;
}

/// What a track's ingredients are added to or multiplied with.
float StartingValue(const RigData& setup, const Address& track) {
  const RigData::Part part = track.part < 0 ? RigData::Part{} : setup.parts[track.part];
  // Indexed by channel, so the five transform channels must come first in Channel, in this order.
  const float transform[] = {part.position.x, part.position.y, part.rotation, part.scale.x, part.scale.y};
  return track.IsTransform() ? transform[static_cast<int>(track.channel)] : track.IsColor() ? 1 : 0;
}

std::vector<RigData::Track> Tracks(const Rig& rig, const RigData& setup, const Performance& performance,
                                   const std::set<Address>& addresses, const std::vector<float>& times) {
  std::vector<RigData::Track> tracks;
  for (const auto& [track, ingredients] : Ingredients(rig, addresses)) {
    std::vector<RigData::Key> keys;
    const float start = StartingValue(setup, track);
    for (const float time : times) keys.push_back({time, start});
    for (const Address& ingredient : ingredients) {
      const std::vector<float> values = performance.Sample(ingredient, times);
      // Transforms are sampled relative to the drawn pose: a part at x 10 with a sample of -3
      // lands on 7, and a scale of 2 with a sample of 1.5 becomes 3.
      const bool multiplies = track.IsScale() || track.IsColor();
      for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i].value = multiplies ? keys[i].value * values[i] : keys[i].value + values[i];
      }
    }
    // Stepping values stay away from Simplified, whose straight lines would run through values in
    // between.
    tracks.push_back(
        {track.part, track.channel, track.field, track.Steps() ? Changes(keys) : Simplified(keys, Tolerance(track))});
  }
  return tracks;
}

/// One performance for each clip, each starting where it should.
std::deque<Performance> Perform(const Rig& rig, const std::vector<DialogueRow>& rows) {
  // A deque, because `earlier` and `lastLine` point at its elements while more are added, which a
  // vector could move.
  std::deque<Performance> performances;
  std::map<std::string, const Performance*> earlier;
  const Performance* lastLine = nullptr;
  for (const ClipSource& clip : rig.clips.clips) {
    const auto found = std::ranges::find(rows, clip.name, &DialogueRow::animation);
    const DialogueRow* row = found == rows.end() ? nullptr : &*found;
    // A spoken clip follows the last spoken one unless `after` says otherwise: a name picks
    // another clip, and "none" starts afresh.
    const Performance* before = row && clip.after.empty() ? lastLine : nullptr;
    if (!clip.after.empty() && clip.after != "none") {
      if (!earlier.contains(clip.after)) {
        throw SourceError(clip.where, fmt::format("no earlier clip \"{}\"", clip.after));
      }
      before = earlier[clip.after];
    }
    earlier[clip.name] = &performances.emplace_back(rig, clip, before, row);
    if (row) lastLine = &performances.back();
  }
  return performances;
}

std::vector<DialogueRow> RowsOf(Studio& studio, const ClipList& clips) {
  if (clips.dialogue.empty()) return {};
  const Source* table = studio.content.Find(clips.dialogue + ".dialogue.yaml");
  if (!table) throw SourceError(clips.dialogueAt, fmt::format("there is no dialogue \"{}\"", clips.dialogue));
  return DialogueRows(studio.content, studio.cache, *table);
}

}  // namespace

RigData CompileRig(const Rig& rig, const std::vector<DialogueRow>& rows) {
  const std::deque<Performance> performances = Perform(rig, rows);
  // Whatever one clip borrows or moves gets a track in all of them, so that a clip which leaves it
  // alone puts it back. A display or colour that no clip borrows stays out of the clips that do
  // not set it.
  std::set<Address> putBack;
  for (const Performance& performance : performances) {
    putBack.merge(performance.Borrowed());
    for (const Address& address : performance.Addresses()) {
      if (address.IsTransform() || address.channel == Channel::Order) putBack.insert(address);
    }
  }

  RigData data = rig.Setup();
  // Sized beforehand, so that each job writes only its own element and nothing moves. Tracks reads
  // only the parts of `data`.
  data.clips.resize(performances.size());
  ParallelFor(performances.size(), [&](std::size_t i) {
    const ClipSource& source = rig.clips.clips[i];
    const Performance& performance = performances[i];
    std::set<Address> addresses = performance.Addresses();
    addresses.insert(putBack.begin(), putBack.end());
    data.clips[i] = {.name = source.name,
                     .length = performance.Length(),
                     .loop = source.loop,
                     .tail = performance.Tail(),
                     .tracks = Tracks(rig, data, performance, addresses, SampleTimes(performance)),
                     .events = source.events};
  });
  return data;
}

RigData::Clip CompileMoment(const Rig& rig, const ClipSource& clip, float time) {
  const Performance performance(rig, clip, nullptr, nullptr);
  return {.tracks = Tracks(rig, rig.Setup(), performance, performance.Addresses(), {time})};
}

fs::path RigFile(Studio& studio, const Rig& rig) {
  const std::vector<DialogueRow> rows = RowsOf(studio, rig.clips);
  // All that CompileRig depends on has to go into the key, or different input could share one
  // file. Setup leaves out `follows` and merges a bone's alpha into the slots under it, so both
  // are added separately.
  Key key("rig 2", rig.Setup().Encode(), rig.clips.digest);
  for (const RigPart& part : rig.parts) key.Add(part.follows, part.alpha);
  for (const Actor& actor : rig.actors) key.Add(actor.part, actor.cast->Setup().Encode(), actor.cast->clips.digest);
  for (const DialogueRow& row : rows) key.Add(row.animation, row.delay, row.voiceSeconds);
  return studio.cache.File(key, ".rig", [&] { return CompileRig(rig, rows).Encode(); });
}

}  // namespace tavi::bake
