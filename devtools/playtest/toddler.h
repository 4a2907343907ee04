#pragma once

#include "engine/core/random.h"
#include "playtest/stage.h"

namespace tavi::playtest {

/// A little sibling who joins in, and waits for nothing. It has only so many detours and setbacks in it, so that the
/// run can still end.
class Toddler {
 public:
  Toddler(Stage& stage, std::uint64_t seed) : stage_(stage), random_(seed) {}

  /// Now and then makes some mischief, and tells whether it did. It keeps out more and more while nothing new
  /// happens, since leaving and coming back would hide a stall.
  bool Act(const Sight& sight, float secondsWithoutNews);

 private:
  bool OneIn(int count) { return random_.Range(0, count) == 0; }
  Vec2 Anywhere() { return {random_.Range(0.f, kScreenWidth), random_.Range(0.f, kScreenHeight)}; }
  const Control* AnyOf(const Sight& sight, const std::function<bool(const Control&)>& wanted);
  Vec2 AimFor(const Draggable& tool);
  /// Whether it may press there, which may use up one of its detours.
  bool Affords(Vec2 point);

  bool Detour(const Sight& sight);
  void Poke(Vec2 point, const std::string& what, int taps);
  void DropHalfWay(const Control& control);
  void Scrub(const Control& control);
  void GrabTheNextTool();
  void Smear();

  Stage& stage_;
  RandomStream random_;
  bool mayDetour_ = true;
  int leavesLeft_ = 3;
  int giveUpsLeft_ = 3;
  int asidesLeft_ = 12;
};

}  // namespace tavi::playtest
