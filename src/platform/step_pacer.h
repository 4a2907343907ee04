#pragma once

namespace tavi {

/// Turns time on the wall clock into whole steps of the game.
class StepPacer {
 public:
  /// After a longer stall the game falls behind, where catching up would jump over what the child should see.
  static constexpr int kMostStepsAtOnce = 6;

  /// `elapsed` is the seconds since the last call.
  int StepsDue(double elapsed);

 private:
  double owed_ = 0;  // In steps.
};

}  // namespace tavi
