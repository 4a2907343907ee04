#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"

/// Instructions and praise, one line at a time, however quick the child is.
namespace tavi::Voice {

/// Speaks at once. It cuts short the line before it, and drops those that are waiting.
void Say(std::string_view path);
/// Speaks as soon as the lines before it are over.
void SayNext(std::string_view path);
/// As Say, for a line that answers the child, such as praise: SayAgain goes on to repeat the line before it.
void SayAside(std::string_view path);
/// Speaks the latest line once more.
void SayAgain();
/// The latest line, which SayAgain would speak; and making another the latest without speaking it, as a stage that
/// goes gives back the line of the stage under it.
std::string Latest();
void MakeLatest(std::string path);
/// Also while a line is waiting.
bool IsSpeaking();
/// For when the child has already done what they would ask.
void DropWaiting();

/// The quiet after which a child who waits is reminded.
inline constexpr float kQuietBeforeAReminder = 6;

/// Reminds a child who waits: after `after` seconds with no touch and no word, the stage's words, twice at most in a
/// row, and after that the soft nudge each time. A touch starts the count again.
class Reminder {
 public:
  explicit Reminder(float after = kQuietBeforeAReminder, std::string nudge = "UI/nudge");
  /// Once a frame. `waits` is asked only when a reminder is due: while it says no, the reminder looks again a second
  /// later. `say` speaks the words.
  void Look(const std::function<bool()>& waits, const std::function<void()>& say);

 private:
  float after_;
  std::string nudge_;
  float quietSince_;
  int reminders_ = 0;
};

/// For a page that waits for one touch, such as the title page and the map: after that quiet, with no touch either and
/// while `waits` agrees, says `line`, twice at most in a row, and after that plays the soft nudge each time. Start it
/// on the page, which it lasts as long as.
Routine RemindWhileStill(std::string line, std::function<bool()> waits);
/// The same until `goesOn` says no, such as for as long as a story's line waits for its tap.
Routine RemindWhileStill(std::string line, std::function<bool()> waits, std::function<bool()> goesOn);

}  // namespace tavi::Voice
