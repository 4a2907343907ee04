/*
 * Stores baked rigs and samples their animation. Decode lets a rig out only after Validate, and
 * ValueAt relies on that, since it reads a key without testing for an empty list. KeyTime turns
 * elapsed seconds into a time on the scale of the keys.
 */
#include "engine/assets/rig_data.h"

#include <algorithm>

#include "engine/assets/archive.h"

namespace tavi {
namespace {

constexpr std::string_view kFormat = "tavi rig 2";

void Validate(const RigData& rig) {
  int count = 0;
  // During the first loop count is the number of parts already passed, so a parent must precede
  // its child and no cycle gets through. Afterwards it covers all the parts.
  const auto known = [&count](int part) { return part >= -1 && part < count; };
  for (const RigData::Part& part : rig.parts) {
    if (!known(part.parent)) throw std::runtime_error("the part \"" + part.name + "\" has no parent");
    ++count;
  }
  for (const RigData::Clip& clip : rig.clips) {
    for (const RigData::Track& track : clip.tracks) {
      if (!known(track.part) || track.keys.empty()) throw std::runtime_error("a bad track in \"" + clip.name + "\"");
    }
  }
}

}  // namespace

float RigData::Track::ValueAt(float time) const {
  // Finds the first key later than `time`, so of several keys at one time the last counts, and the
  // divisor below is not zero.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end() || channel == Channel::Display || channel == Channel::Order) return last.value;
  return Lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
}

float RigData::Clip::KeyTime(float elapsed, bool looping) const {
  if (elapsed < length) return elapsed;
  // With length 2 and tail 1, 3.5 seconds give 1.5 when looping and 2.5 otherwise. Without a tail
  // the play rests at length.
  return looping ? Repeat(elapsed, length) : length + Repeat(elapsed - length, tail);
}

const RigData::Clip* RigData::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

// Moved slots claim their places first, the lowest slot winning a contested one, and the rest fill
// the gaps in order: offsets {2, 0, 0} give {1, 2, 0}.
std::vector<int> SlotOrder(const std::vector<int>& offsets) {
  constexpr int kFree = -1;
  std::vector<int> order(offsets.size(), kFree), unmoved;
  for (int slot = 0; slot < std::ssize(offsets); ++slot) {
    const int place = slot + offsets[slot];
    if (place != slot && place >= 0 && place < std::ssize(order) && order[place] == kFree) {
      order[place] = slot;
    } else {
      unmoved.push_back(slot);
    }
  }
  auto next = unmoved.begin();
  for (int& slot : order) {
    if (slot == kFree) slot = *next++;
  }
  return order;
}

std::string RigData::Encode() const { return archive::Encode(kFormat, *this); }

RigData RigData::Decode(std::string_view bytes) {
  auto rig = archive::Decode<RigData>(kFormat, bytes);
  Validate(rig);
  return rig;
}

}  // namespace tavi
