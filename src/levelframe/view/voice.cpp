/*
 * Keeps the spoken lines in a queue with planned start and end times, and schedules a new line
 * after the last one. Say empties the queue and then goes through SayNext, so both set the latest
 * line, which SayAside puts back afterwards. Reminder measures silence through the same queue.
 */
#include "levelframe/view/voice.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world_local.h"
#include "engine/input/input.h"
#include "frame/audio/audio_manager.h"

namespace tavi::Voice {
namespace {

constexpr float kBreath = 0.15f;
constexpr int kRemindersInARow = 2;

struct Line {
  Ref<AudioSource> source;  // Empty once it is over, or was silenced along with the other sounds.
  float start = 0, end = 0;
};

WorldLocal<std::vector<Line>> lines;
WorldLocal<std::string> latest;

template <class Predicate>
void CutIf(Predicate unwanted) {
  // Lines without a source are removed whatever the predicate says.
  std::erase_if(*lines, [&](const Line& line) {
    if (line.source && !unwanted(line)) return false;
    if (line.source) line.source->Stop();
    return true;
  });
}

}  // namespace

void Say(std::string_view path) {
  CutIf([](const Line&) { return true; });
  SayNext(path);
}

void SayNext(std::string_view path) {
  *latest = path;
  const float now = Time::Now();
  // What remains ends, breath included, after now, so the delay below is not negative. If the last
  // line ends at 10 s and this is called at 9 s, the new one starts at 10.15 s.
  CutIf([now](const Line& line) { return line.end + kBreath <= now; });
  const float start = lines->empty() ? now : lines->back().end + kBreath;
  const AudioClip clip = LoadSoundOrWarn(path);
  if (clip) {
    lines->push_back({AudioManager::Instance()->PlaySoundEffect(clip, 1, start - now), start, start + clip.Length()});
  }
}

void SayAside(std::string_view path) {
  const std::string kept = *latest;
  Say(path);
  *latest = kept;
}

void SayAgain() {
  // Copied, because Say takes a view and SayNext assigns to `latest` while reading it.
  if (!latest->empty()) Say(std::string(*latest));
}

std::string Latest() { return *latest; }

void MakeLatest(std::string path) { *latest = std::move(path); }

bool IsSpeaking() {
  return std::ranges::any_of(*lines, [](const Line& line) { return line.source && line.end > Time::Now(); });
}

void DropWaiting() {
  CutIf([](const Line& line) { return line.start > Time::Now(); });
}

Reminder::Reminder(float after, std::string nudge)
    : after_(after), nudge_(std::move(nudge)), quietSince_(Time::Now()) {}

void Reminder::Look(const std::function<bool()>& waits, const std::function<void()>& say) {
  const float now = Time::Now();
  if (const PointerState& finger = Input::Pointer(); finger.pressed || (finger.held && finger.moved)) {
    quietSince_ = now;
    reminders_ = 0;
  }
  // Speech restarts the quiet but not the count of reminders, so a reminder's own words do not
  // earn it another two.
  if (IsSpeaking()) quietSince_ = now;
  if (now - quietSince_ < after_) return;
  if (!waits()) {
    // With 6 s of quiet, 5 now count as passed.
    quietSince_ = now - after_ + 1;  // It looks again in a second.
    return;
  }
  // Counts 0 and 1 speak, and from 2 on the nudge sounds.
  reminders_++ < kRemindersInARow ? say() : PlaySound(nudge_);
  quietSince_ = now;
}

Routine RemindWhileStill(std::string line, std::function<bool()> waits) {
  return RemindWhileStill(std::move(line), std::move(waits), [] { return true; });
}

Routine RemindWhileStill(std::string line, std::function<bool()> waits, std::function<bool()> goesOn) {
  Reminder reminder;
  while (goesOn()) {
    reminder.Look(waits, [&line] { Say(line); });
    co_await NextFrame();
  }
}

}  // namespace tavi::Voice
