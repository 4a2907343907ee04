/*
 * Turns a time into a value or into the times of a sequence's steps. WindTo takes off the delay,
 * finds the leg and the fraction of it, and ShowFraction applies yoyo and easing before the
 * virtual Show. A sequence's Show winds its steps through the same WindTo, so sequences nest.
 * Callbacks can end a timeline midway, which is why state is checked again after them.
 */
#include "engine/motion/timeline.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace tavi::detail {
namespace {

// Earlier than a step at 0, so that winding here clears its shown_ and it can complete again on
// the next leg.
constexpr double kBeforeStart = -1;

}  // namespace

double Timeline::TotalSeconds() const {
  // The delay counts once, not for each leg: a delay of 1 and 3 legs of 0.5 make 2.5.
  return legs == kForever ? std::numeric_limits<double>::infinity() : delay + legSeconds * legs;
}

void Timeline::WindTo(double seconds) {
  if (state != State::Playing) return;
  if (seconds < delay - Time::kSlack) {
    // Returns to the start only if something was shown. Until the delay is over, a value's start
    // is not even read.
    if (std::exchange(shown_, std::nullopt)) ShowFraction(0, 0);
    return;
  }
  const bool atEnd = seconds >= TotalSeconds() - Time::kSlack;
  const double time = atEnd ? legSeconds * legs : std::max(seconds - delay, 0.0);
  // Winding to the same time twice shows nothing and calls no callback again.
  if (std::exchange(shown_, time) == time) return;

  if (atEnd || legSeconds == 0) {
    ShowFraction(std::max(legs - 1, 0), 1);
  } else {
    // The moment between two legs belongs to the earlier one, so that each leg is seen to arrive.
    const int leg = static_cast<int>(std::max(time - Time::kSlack, 0.0) / legSeconds);
    // With legs of 0.5, time 1.0 is leg 1 at fraction 1, and 1.2 is leg 2 at 0.4.
    ShowFraction(leg, Clamp01(static_cast<float>(time / legSeconds - leg)));
  }
  if (state == State::Playing) onUpdate();
  if (!atEnd || state != State::Playing) return;
  inSequence ? CompleteAsStep() : End(State::Completed);
}

void Timeline::ShowFraction(int leg, float fraction) {
  if (loop == Loop::Yoyo && leg % 2 == 1) fraction = 1 - fraction;
  const bool curved = curve && fraction > 0 && fraction < 1;
  Show(leg, curved ? curve->At(fraction) : Eased(ease, fraction, overshoot));
}

// A step completes each time its sequence passes it, and settles only with the sequence.
void Timeline::CompleteAsStep() {
  // Works on a copy, as a callback may add endings, and keeps the originals for the next pass.
  for (const Ending& ending : std::vector(endings)) {
    if (!ending.evenIfKilled) ending.callback();
  }
}

void Timeline::End(State end) {
  if (state != State::Playing) return;
  // Set before any callback, so that ending it again from one does nothing.
  state = end;
  onUpdate = {};
  for (const Ending& ending : std::exchange(endings, {})) {
    if (ending.evenIfKilled || (end == State::Completed && !inSequence)) ending.callback();
  }
}

void ValueTimeline::ReadEnds() {
  if (std::exchange(endsKnown_, true)) return;
  start_ = get();
  end_ = relative ? start_ + goal : aim ? aim(start_, goal) : goal;
}

void ValueTimeline::Reverse() {
  // Fixes the ends now, so a change to relative or goal after this has no effect.
  ReadEnds();
  std::swap(start_, end_);
  set(start_);
}

void ValueTimeline::Show(int leg, float progress) {
  ReadEnds();
  Vec4 value = progress == 1 ? end_ : route ? route(start_, end_, progress) : Lerp(start_, end_, progress);
  // From 0 to 10, leg 2 at half way gives 5 + 20 = 25.
  if (loop == Loop::Incremental) value += (end_ - start_) * static_cast<float>(leg);
  set(value);
}

SequenceTimeline::SequenceTimeline(Owner whose) : Timeline(whose, 0), hadTarget_(whose) { ease = Ease::Linear; }

void SequenceTimeline::Insert(double seconds, std::shared_ptr<Timeline> step) {
  if (step->legs == kForever) throw std::logic_error("a step of a sequence cannot loop for ever");
  step->inSequence = true;
  // The step's length is read here once; a delay or loops given to it later do not lengthen the
  // sequence.
  legSeconds = std::max(legSeconds, seconds + step->TotalSeconds());
  steps_.push_back({seconds, std::move(step)});
}

void SequenceTimeline::End(State end) {
  if (state != State::Playing) return;
  Timeline::End(end);
  for (const Step& step : steps_) step.timeline->End(end);
}

bool SequenceTimeline::LostTarget() const {
  return (hadTarget_ && !target) ||
         std::ranges::any_of(steps_, [](const Step& step) { return step.timeline->LostTarget(); });
}

void SequenceTimeline::Show(int leg, float progress) {
  for (; leg_ < leg; ++leg_) {
    const bool goingBack = loop == Loop::Yoyo && leg_ % 2 == 1;
    // Passed legs are played out in full, so steps between two ticks still complete.
    if (!goingBack) WindSteps(legSeconds);
    if (goingBack || loop != Loop::Yoyo) WindSteps(kBeforeStart);
  }
  leg_ = leg;
  WindSteps(legSeconds * progress);
}

void SequenceTimeline::WindSteps(double seconds) {
  // Backwards the last step goes first, so of two on one property the earlier has the final word.
  const bool backwards = seconds < std::exchange(cursor_, seconds);
  // A step's callback may kill the sequence, or destroy what a later step moves.
  for (std::size_t i = 0; i < steps_.size() && state == State::Playing; ++i) {
    const Step step = steps_[backwards ? steps_.size() - 1 - i : i];
    if (step.timeline->LostTarget()) return End(State::Killed);
    step.timeline->WindTo(seconds - step.start);
  }
}

}  // namespace tavi::detail
