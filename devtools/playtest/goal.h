#pragma once

#include <memory>
#include <string>

#include "playtest/catalog.h"
#include "playtest/referee.h"
#include "playtest/sight.h"

namespace tavi::playtest {

/// Where a run starts, and when it is over.
class Goal {
 public:
  enum class Verdict { Play, Wait, Reached };

  /// From launch through every level.
  static std::unique_ptr<Goal> WholeGame();
  static std::unique_ptr<Goal> Of(const Entry& entry);

  virtual ~Goal() = default;

  /// After every step.
  virtual void Watch() {}
  /// Between gestures.
  virtual Verdict Pursue(const Sight& sight, const Referee& referee) = 0;
  /// False while the run is only on its way to what was asked for.
  virtual bool HasBegun() const { return true; }
  /// A dialog all of whose buttons are to be tried; mostly empty.
  virtual Ref<Node> Explored() const { return {}; }
  /// What the run must tap next to open what was asked for, such as a toy box and its entry; mostly empty.
  virtual Ref<Node> Sought() const { return {}; }

  std::string firstScene;
  int firstLevel = 1;  ///< The map is open up to here at the start.
  int lastLevel = 1;   ///< No later level is entered.
  int rounds = 1;      ///< How often that level is played.
};

}  // namespace tavi::playtest
