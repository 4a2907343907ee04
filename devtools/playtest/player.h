#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "playtest/hints.h"
#include "playtest/stage.h"

namespace tavi::playtest {

/// A child who wants to get on. It knows gestures and no level: it does what a hand shows, and otherwise whatever it
/// has tried least.
class Player {
 public:
  Player(Stage& stage, std::uint64_t seed) : stage_(stage), random_(seed) {}

  /// After every step.
  void Watch() { hints_.Watch(); }
  void Notice(const Sight& sight);
  /// Makes one gesture, or none when it is better to wait. In `explored` it tries every button before it closes it.
  bool Act(const Sight& sight, Ref<Node> explored);

  /// Taps what the run must open next, if it is in sight. False when it is not.
  bool Open(const Sight& sight, Ref<Node> sought);

  /// Since it last saw a control, a target or words that it did not know.
  float SecondsWithoutNews() const { return stage_.Now() - lastNews_; }

 private:
  /// A control, with one of its targets if it has any.
  struct Move {
    Control control;
    Ref<Collider> target;
    bool hasTarget = false;  // Even after the target is gone.
    bool offered = false;
    bool moving = false;
    float offeredSince = 0;
    float lastTried = 0;
    int tries = 0;
  };

  void Offer(const Control& control, Ref<Collider> target, const std::vector<Move>& former);
  std::vector<Move*> Candidates(const Sight& sight, Ref<Node> explored);
  bool IsRipe(const Move& move) const;
  static float Mismatch(const Move& move, const Hint& hint);

  void Make(Move& move, const Sight& sight, const std::optional<Hint>& hint);
  void Use(const Move& move, const Sight& sight, const std::optional<Hint>& hint);
  void Wave(const Move& move, const std::optional<Hint>& hint);
  void FingerPaint(const Move& move);
  /// Draws a hand's way with the finger alone.
  void Trace(const Hint& hint);
  void Swipe(const Move& move);

  Stage& stage_;
  RandomStream random_;
  Hints hints_;
  std::vector<Move> moves_;
  std::string scene_;
  std::set<std::string> wordsSeen_;
  float lastNews_ = 0;
};

}  // namespace tavi::playtest
